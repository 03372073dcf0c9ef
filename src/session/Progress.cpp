/*
 * Keeps one frameless window with a caption and a gauge in front while blocking work runs. Showing
 * it creates the window or reuses the one in the shared guarded pointer, each step advances its
 * gauge, and closing empties the pointer. A step without a window still handles pending events.
 */
#include "session/Progress.h"

#include "widgets/CircularGauge.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

TFRM_PROGRESS::TFRM_PROGRESS()
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , ADV_PROGRESS(makeNamed<CircularGauge>("ADV_PROGRESS"))
    , CGB_NAME(makeLabel("CGB_NAME", {}, Look::Heading))
{
    setObjectName("FRM_PROGRESS");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::WaitCursor);
    setLook(this, Look::Card);
    setMinimumWidth(26 * Spacing);
    CGB_NAME->setAlignment(Qt::AlignCenter);
    fill(this, makeColumn({makeRow({Stretch{}, ADV_PROGRESS, Stretch{}}), CGB_NAME}, 2 * Spacing), 3 * Spacing);
}

namespace session {

void ShowProgressForm(const QString& caption, int increment)
{
    if (!FRM_PROGRESS)
        FRM_PROGRESS = new TFRM_PROGRESS;

    TFRM_PROGRESS& window = *FRM_PROGRESS;
    window.CGB_NAME->setText(caption);
    window.ADV_PROGRESS->setPosition(0);
    window.ADV_PROGRESS->setIncrement(increment);
    // The move below centres by the window's size, so the size must fit the new caption first.
    window.adjustSize();

    const QWidget* active = QApplication::activeWindow();
    window.move((active ? active->geometry() : window.screen()->availableGeometry()).center() - window.rect().center());
    window.show();
    window.raise();
    // The request that follows blocks, so the window must be painted now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CloseProgressForm()
{
    if (FRM_PROGRESS)
        FRM_PROGRESS->close();
    // Close deletes the window only later, through the event loop. Without this, a show in between
    // would reuse a window that is about to vanish.
    FRM_PROGRESS.clear();
}

void proc_InitDataReceiveAfter()
{
    if (FRM_PROGRESS)
        FRM_PROGRESS->ADV_PROGRESS->step();
    QCoreApplication::processEvents();
}

} // namespace session
