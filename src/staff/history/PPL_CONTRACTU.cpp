/*
 * Keeps the picture at its full size and puts a scaled copy in the label on each new picture and
 * each resize, so repeated resizing does not wear the image down.
 */
#include "staff/history/PPL_CONTRACTU.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"

TFRM_CONTRACT::TFRM_CONTRACT(QWidget* parent)
    : Popup("계약서보기", parent, Centre::OnScreen)
    , cxImage1(makeLabel("cxImage1"))
{
    setObjectName("FRM_CONTRACT");
    cxImage1->setAlignment(Qt::AlignCenter);
    // A label showing a pixmap takes the pixmap's size as its smallest size, so without this
    // minimum the window could be enlarged but not shrunk again.
    cxImage1->setMinimumSize(1, 1);
    setContent(cxImage1, {}, 0);
    setToolWindow();
    setSizeable();
    resize(sizeAround({948, 592}));
}

void TFRM_CONTRACT::showPicture(const QPixmap& picture, const QString& caption)
{
    m_picture = picture;
    setWindowTitle(caption);
    fitPicture();
    popUp();
}

void TFRM_CONTRACT::resizeEvent(QResizeEvent* event)
{
    Popup::resizeEvent(event);
    fitPicture();
}

void TFRM_CONTRACT::fitPicture()
{
    cxImage1->setPixmap(m_picture.isNull()
                            ? QPixmap()
                            : m_picture.scaled(cxImage1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
