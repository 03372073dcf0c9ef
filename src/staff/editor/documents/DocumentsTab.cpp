#include "staff/editor/documents/DocumentsTab.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/request/ListLoad.h"
#include "session/FileDialogs.h"
#include "staff/editor/documents/FRM_IMGU.h"
#include "staff/editor/documents/ImageService.h"
#include "staff/editor/documents/Uploads.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QPointer>
#include <QScrollArea>

namespace staff {
namespace {

constexpr std::array Kinds{DocumentKind::Contract, DocumentKind::Consent, DocumentKind::IdCard};

struct Group {
    QString caption;
    QString button;
    QString buttonName;
    QString areaName;
    QString uploadFailure;
    QString deleteFailure;
};

const Group& groupOf(DocumentKind kind)
{
    static const Group Groups[]{
        {"근로계약서", "계약서 등록", "CBT_WORKIMG_UPLOAD", "CGB_WORKPAPER",
         "근로 계약서  이미지가 정상적으로 등록되지 않았습니다 이미지 사이즈를 확인하여 주세요",
         "근로 계약서 이미지가 정상적으로 삭제되지 않았습니다. 잠시 후에 다시 시도하여 주세요"},
        {"부모 동의서", "동의서 등록", "CBT_PARENTIMG_UPLOAD", "CGB_PARENTAPPLY",
         "부모 동의서  이미지가 정상적으로 등록되지 않았습니다 이미지 사이즈를 확인하여 주세요",
         "부모 동의서 이미지가 정상적으로 삭제되지 않았습니다. 잠시 후에 다시 시도하여 주세요"},
        {"배송원 신분증", "신분증 등록", "CBT_IDCARDIMG_UPLOAD", "gbDeliveryIDCardContents",
         "배송원 신분증이 정상적으로 등록되지 않았습니다 이미지 사이즈를 확인하여 주세요",
         "배송원 신분증 이미지가 정상적으로 삭제되지 않았습니다. 잠시 후에 다시 시도하여 주세요"},
    };
    return Groups[static_cast<int>(kind)];
}

/// The words of a deletion's message, which name the ID card without the blank.
QString deletionWords(DocumentKind kind)
{
    return kind == DocumentKind::IdCard ? "배송원신분증" : typeOf(kind).words;
}

} // namespace

DocumentsTab::DocumentsTab(const EditedPerson& person, std::function<QString()> storeCode)
    : m_person(person)
    , m_storeCode(std::move(storeCode))
{
    setObjectName("tsContract");
    LayoutItems groups;
    for (const DocumentKind kind : Kinds) {
        const Group& group = groupOf(kind);
        const int index = static_cast<int>(kind);
        m_uploadButtons[index] = makeButton(group.buttonName, group.button, Look::Secondary, "upload");
        m_areas[index] = makeRow({Stretch{}});
        QScrollArea* area = makeScrollArea(makePanel(group.areaName, m_areas[index]));
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setMinimumHeight(TFRM_IMG::Height + 3 * Spacing);
        QFrame* card = makeCard(group.caption, grow(area), {m_uploadButtons[index]});
        groups << grow(card);
        if (kind == DocumentKind::IdCard)
            m_idCardGroup = card;
        onClick(m_uploadButtons[index], this, [this, kind] { CBT_WORKIMG_UPLOADClick(kind); });
    }
    ::fill(this, makeScrollArea(makeColumn(groups)), Spacing);
}

void DocumentsTab::proc_Gubun()
{
    m_idCardGroup->setVisible(m_person.isRider());
}

void DocumentsTab::releaseTiles()
{
    for (const auto& tiles : m_tiles) {
        for (TFRM_IMG* tile : tiles)
            tile->release();
    }
}

void DocumentsTab::setUploadable(bool uploadable)
{
    m_uploadButtons[static_cast<int>(DocumentKind::Contract)]->setEnabled(uploadable);
    m_uploadButtons[static_cast<int>(DocumentKind::Consent)]->setEnabled(uploadable);
}

void DocumentsTab::proc_Load_Contract_Img()
{
    if (m_person.code.trimmed().isEmpty())
        return;
    releaseTiles();
    const Request request = documentsRequest(m_person);
    loadPackets(
        request,
        [this, &request](const Reply& reply) {
            for (const Row& row : documentLayout().wholeRows(request.id, reply.rows)) {
                const std::optional<DocumentKind> kind = documentKindOf(row.value(DocumentField::Kind));
                if (kind && !row.view(DocumentField::FileName).trimmed().isEmpty())
                    proc_SET_CONTRACT_IMG(*kind, row.value(DocumentField::Sequence), row.value(DocumentField::FileName),
                                          row.value(DocumentField::ThumbnailName));
            }
        },
        OnNoReply::Tell);
}

void DocumentsTab::proc_SET_CONTRACT_IMG(DocumentKind kind, const QString& sequence, const QString& fileName,
                                         const QString& thumbnailName)
{
    if (fileName.trimmed().isEmpty())
        return;
    QPixmap picture;
    try {
        picture = QPixmap::fromImage(downloadImage(fileName));
    } catch (const std::exception&) {
        // The document is still listed, so that it can be deleted; its tile only lacks the picture.
    }
    auto& tiles = m_tiles[static_cast<int>(kind)];
    const auto free = std::ranges::find_if(tiles, &TFRM_IMG::isFree);
    TFRM_IMG* tile = free != tiles.end() ? *free : nullptr;
    if (!tile) {
        tile = new TFRM_IMG(kind, static_cast<int>(tiles.size()));
        tiles.push_back(tile);
        QBoxLayout* area = m_areas[static_cast<int>(kind)];
        area->insertWidget(area->count() - 1, tile);
        connect(tile, &TFRM_IMG::deleteRequested, this, &DocumentsTab::CBT_DELClick);
        connect(tile, &TFRM_IMG::pictureOpened, this,
                [this](TFRM_IMG* opened) { emit pictureOpened(opened->picture()); });
    }
    tile->show(sequence, fileName, thumbnailName, picture);
}

void DocumentsTab::CBT_WORKIMG_UPLOADClick(DocumentKind kind)
{
    const QPointer alive(this);
    repeatUpload(
        this, m_storeCode, [this] { emit storeNeeded(); },
        [this, kind, alive] {
            m_pendingPath.clear();
            const std::optional<QString> chosen = session::askOpenFile(PictureFilter);
            if (!alive)
                return false;
            m_pendingPath = chosen.value_or(QString());
            if (m_person.code.trimmed().isEmpty() || m_pendingPath.trimmed().isEmpty())
                return false;
            if (func_Img_Upload(kind, m_pendingPath)) {
                if (!m_person.isNew())
                    ShowMsgBox(m_person.kindName() + " " + typeOf(kind).words + " 이미지가 정상적으로 등록되었습니다");
                return false;
            }
            ShowMsgBox(groupOf(kind).uploadFailure);
            return true;
        });
    if (alive)
        m_pendingPath.clear();
}

bool DocumentsTab::func_Img_Upload(DocumentKind kind, const QString& path)
{
    const QString type = documentUploadType(m_person, kind);
    if (type.isEmpty())
        return false;
    const std::optional<QString> stored =
        uploadOrShow(path, {.uploadType = type, .storeCode = m_storeCode(), .recordCode = m_person.code});
    return stored && func_Save_Contract_Img(kind, true, *stored, {});
}

bool DocumentsTab::func_Save_Contract_Img(DocumentKind kind, bool add, const QString& fileName, const QString& sequence)
{
    const bool recorded = recordPicture(m_person, documentRecordRequest(m_person, kind, add, fileName, sequence),
                                        "계약서/동의서 이미지 작업중 장애가 발생하였습니다!");
    if (recorded)
        proc_Load_Contract_Img();
    return recorded;
}

void DocumentsTab::CBT_DELClick(TFRM_IMG* tile)
{
    const DocumentKind kind = tile->IMG_TP;
    if (!m_person.isRider() && kind == DocumentKind::IdCard)
        return;
    const QString fileName = tile->FILENM;
    if (fileName.trimmed().isEmpty())
        return;
    const QPointer alive(this);
    const bool deleted = func_Img_Delete(kind, tile->NO, fileName);
    if (!alive)
        return;
    if (!deleted)
        ShowMsgBox(groupOf(kind).deleteFailure);
    else if (!m_person.isNew())
        ShowMsgBox(m_person.kindName() + " " + deletionWords(kind) + " 이미지가 정상적으로 삭제되었습니다");
}

bool DocumentsTab::func_Img_Delete(DocumentKind kind, const QString& sequence, const QString& fileName)
{
    try {
        deleteImage(fileName);
        return func_Save_Contract_Img(kind, false, fileName, sequence);
    } catch (const std::exception& error) {
        ShowMsgBox(QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace staff
