#pragma once

#include "staff/editor/EditedPerson.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace staff {

/// The person's photo on the basic tab, with "사진 등록", which sends a chosen picture to the image service.
class PhotoBox : public QWidget {
    Q_OBJECT

public:
    /// The store is the one chosen on the basic tab.
    PhotoBox(const EditedPerson& person, std::function<QString()> storeCode);

    /// Empties the photo and forgets the file chosen for upload.
    void clear();
    void setUploadable(bool uploadable);

    /// Shows the stored photo; one that cannot be fetched or read leaves the photo empty.
    void proc_SET_PEOPLE_IMG(const QString& storedName);
    void CBT_PA_PEOPLE_PICTUREClick();

    QPixmap picture() const { return m_picture; }

signals:
    void storeNeeded();
    void pictureOpened(const QPixmap& picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPicture(const QPixmap& picture);
    bool func_Img_Upload();

    const EditedPerson& m_person;
    std::function<QString()> m_storeCode;
    /// The local file to upload next; it stays after a success, so that the next press sends it again.
    QString m_pendingPath;
    QPixmap m_picture;
    QLabel* CIME_PA_PEOPLE;
    QPushButton* CBT_PA_PEOPLE_PICTURE;
};

} // namespace staff
