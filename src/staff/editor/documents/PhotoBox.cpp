#include "staff/editor/documents/PhotoBox.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "session/FileDialogs.h"
#include "staff/editor/documents/Documents.h"
#include "staff/editor/documents/ImageService.h"
#include "staff/editor/documents/Uploads.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QEvent>
#include <QFileInfo>
#include <QPointer>

namespace staff {
namespace {

constexpr QSize PhotoSize(120, 150);

} // namespace

PhotoBox::PhotoBox(const EditedPerson& person, std::function<QString()> storeCode)
    : m_person(person)
    , m_storeCode(std::move(storeCode))
    , CIME_PA_PEOPLE(makeLabel("CIME_PA_PEOPLE"))
    , CBT_PA_PEOPLE_PICTURE(makeButton("CBT_PA_PEOPLE_PICTURE", "사진 등록", Look::Normal, "image"))
{
    CIME_PA_PEOPLE->setFixedSize(PhotoSize);
    CIME_PA_PEOPLE->setAlignment(Qt::AlignCenter);
    setLook(CIME_PA_PEOPLE, Look::Inset);
    CIME_PA_PEOPLE->installEventFilter(this);
    QLabel* memo = makeLabel("CLB_PHOTO_MEMO", "지원 포맷 : JPG, PNG, GIF\n이미지 파일 크기 : 500K 이하", Look::Muted);
    ::fill(this, makeCard("사진", makeRow({CIME_PA_PEOPLE, makeColumn({memo, Stretch{}, CBT_PA_PEOPLE_PICTURE})})));
    onClick(CBT_PA_PEOPLE_PICTURE, this, &PhotoBox::CBT_PA_PEOPLE_PICTUREClick);
}

void PhotoBox::clear()
{
    setPicture({});
    m_pendingPath.clear();
}

void PhotoBox::setUploadable(bool uploadable)
{
    CBT_PA_PEOPLE_PICTURE->setEnabled(uploadable);
}

void PhotoBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    CIME_PA_PEOPLE->setPixmap(
        picture.isNull() ? QPixmap() : picture.scaled(PhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PhotoBox::proc_SET_PEOPLE_IMG(const QString& storedName)
{
    try {
        setPicture(QPixmap::fromImage(downloadImage(storedName)));
    } catch (const std::exception&) {
        // A photo that cannot be had is simply not shown; the rest of the record still loads.
        setPicture({});
    }
}

void PhotoBox::CBT_PA_PEOPLE_PICTUREClick()
{
    const QPointer alive(this);
    // Each failure offers the dialog again, until one succeeds or the dialog is cancelled.
    repeatUpload(
        this, m_storeCode, [this] { emit storeNeeded(); },
        [this, alive] {
            if (m_pendingPath.isEmpty()) {
                const std::optional<QString> chosen = session::askOpenFile(PictureFilter);
                if (!alive)
                    return false;
                if (chosen) {
                    m_pendingPath = *chosen;
                    if (QFileInfo::exists(*chosen)) {
                        const QPixmap picture(*chosen);
                        if (picture.isNull())
                            m_pendingPath.clear();
                        else
                            setPicture(picture);
                    }
                }
            }
            if (m_person.code.trimmed().isEmpty() || m_pendingPath.trimmed().isEmpty())
                return false;
            if (func_Img_Upload()) {
                ShowMsgBox(m_person.kindName() + " 이미지가 정상적으로 등록되었습니다");
                return false;
            }
            ShowMsgBox("이미지가 정상적으로 등록되지 않았습니다 이미지 사이즈를 확인하여 주세요");
            if (alive)
                m_pendingPath.clear();
            return true;
        });
}

bool PhotoBox::func_Img_Upload()
{
    const std::optional<QString> stored = uploadOrShow(
        m_pendingPath,
        {.uploadType = photoUploadType(m_person), .storeCode = m_storeCode(), .recordCode = m_person.code});
    if (!stored)
        return false;
    const QString failure = m_person.kindName() + " 이미지 작업중 장애가 발생하였습니다!";
    return recordPicture(m_person, photoRecordRequest(m_person, *stored), failure);
}

bool PhotoBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CIME_PA_PEOPLE && event->type() == QEvent::MouseButtonRelease) {
        emit pictureOpened(m_picture);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace staff
