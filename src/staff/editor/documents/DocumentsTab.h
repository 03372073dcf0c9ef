#pragma once

#include "staff/editor/EditedPerson.h"
#include "staff/editor/documents/Documents.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QBoxLayout;
class QPushButton;
class TFRM_IMG;

namespace staff {

/// The tab "계약서등록": the person's contracts, parental consents and, for a rider, ID cards, each a tile with its
/// picture from the image service.
class DocumentsTab : public QWidget {
    Q_OBJECT

public:
    DocumentsTab(const EditedPerson& person, std::function<QString()> storeCode);

    void proc_Gubun();
    /// Hides every tile.
    void releaseTiles();
    /// The contract and consent buttons need the person's code; the ID card's stays as it is.
    void setUploadable(bool uploadable);

    void proc_Load_Contract_Img();
    void CBT_WORKIMG_UPLOADClick(DocumentKind kind);
    void CBT_DELClick(TFRM_IMG* tile);

    /// The tiles of a kind, shown or free.
    const std::vector<TFRM_IMG*>& tiles(DocumentKind kind) const { return m_tiles[static_cast<int>(kind)]; }

signals:
    void storeNeeded();
    void pictureOpened(const QPixmap& picture);

private:
    void proc_SET_CONTRACT_IMG(DocumentKind kind, const QString& sequence, const QString& fileName,
                               const QString& thumbnailName);
    bool func_Img_Upload(DocumentKind kind, const QString& path);
    bool func_Img_Delete(DocumentKind kind, const QString& sequence, const QString& fileName);
    bool func_Save_Contract_Img(DocumentKind kind, bool add, const QString& fileName, const QString& sequence);

    const EditedPerson& m_person;
    std::function<QString()> m_storeCode;
    /// GSL_PIC_CONTRACT, GSL_PIC_PARENT and GSL_PIC_WORKER_ID_CARD.
    std::array<std::vector<TFRM_IMG*>, 3> m_tiles;
    std::array<QBoxLayout*, 3> m_areas{};
    std::array<QPushButton*, 3> m_uploadButtons{};
    QWidget* m_idCardGroup = nullptr;
    /// The local file chosen for the next document upload.
    QString m_pendingPath;
};

} // namespace staff
