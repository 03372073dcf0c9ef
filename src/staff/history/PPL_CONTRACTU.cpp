#include "staff/history/PPL_CONTRACTU.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QGuiApplication>
#include <QScreen>

TFRM_CONTRACT::TFRM_CONTRACT(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , cxImage1(makeLabel("cxImage1"))
{
    setObjectName("FRM_CONTRACT");
    setWindowTitle("계약서보기");
    cxImage1->setAlignment(Qt::AlignCenter);
    cxImage1->setMinimumSize(1, 1);
    fill(this, cxImage1);
    resize(948, 592);
}

void TFRM_CONTRACT::showPicture(const QPixmap& picture, const QString& caption)
{
    m_picture = picture;
    setWindowTitle(caption);
    fitPicture();
    if (!isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
}

void TFRM_CONTRACT::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPicture();
}

void TFRM_CONTRACT::fitPicture()
{
    cxImage1->setPixmap(m_picture.isNull()
                            ? QPixmap()
                            : m_picture.scaled(cxImage1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
