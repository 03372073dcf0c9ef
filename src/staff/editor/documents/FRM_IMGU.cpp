#include "staff/editor/documents/FRM_IMGU.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QEvent>

namespace {

constexpr QSize PictureSize(120, 150);

} // namespace

TFRM_IMG::TFRM_IMG(staff::DocumentKind kind, int index)
    : IMG_TP(kind)
    , index(index)
    , Image1(makeLabel("Image1"))
    , CBT_DEL(makeButton("CBT_DEL", "삭제", Look::Danger))
{
    setObjectName("FRM_IMG");
    Image1->setFixedSize(PictureSize);
    Image1->setAlignment(Qt::AlignCenter);
    setLook(Image1, Look::Inset);
    Image1->installEventFilter(this);
    fill(this, makeColumn({Image1, CBT_DEL}, Spacing / 2));
    connect(CBT_DEL, &QPushButton::clicked, this, [this] { emit deleteRequested(this); });
    setVisible(false);
}

void TFRM_IMG::show(const QString& sequence, const QString& fileName, const QString& thumbnailName,
                    const QPixmap& picture)
{
    NO = sequence;
    FILENM = fileName;
    SFILENM = thumbnailName;
    m_picture = picture;
    Image1->setPixmap(picture.isNull() ? QPixmap()
                                       : picture.scaled(PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->setToolTip(picture.isNull() ? fileName : QString());
    setVisible(true);
}

void TFRM_IMG::release()
{
    setVisible(false);
    NO.clear();
    FILENM.clear();
    SFILENM.clear();
    m_picture = {};
    Image1->clear();
}

bool TFRM_IMG::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        emit pictureOpened(this);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
