#pragma once

#include "staff/editor/documents/Documents.h"

#include <QFrame>
#include <QPixmap>

class QLabel;
class QPushButton;

/// One document on the tab "계약서등록": its picture, with "삭제" below. A tile whose file name is empty is free.
class TFRM_IMG : public QFrame {
    Q_OBJECT

public:
    /// The height that a tile needs.
    static constexpr int Height = 190;

    TFRM_IMG(staff::DocumentKind kind, int index);

    /// Takes the document; a null picture leaves the tile without one.
    void show(const QString& sequence, const QString& fileName, const QString& thumbnailName, const QPixmap& picture);
    /// Hides it and makes it free.
    void release();

    bool isFree() const { return FILENM.isEmpty(); }
    QPixmap picture() const { return m_picture; }

    QString NO;      ///< The document's sequence on the server.
    QString FILENM;  ///< The stored file name.
    QString SFILENM; ///< The stored thumbnail's name.
    staff::DocumentKind IMG_TP;
    int index;

signals:
    void deleteRequested(TFRM_IMG* tile);
    void pictureOpened(TFRM_IMG* tile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap m_picture;
    QLabel* Image1;
    QPushButton* CBT_DEL;
};
