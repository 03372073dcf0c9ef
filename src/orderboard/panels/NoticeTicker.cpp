/*
 * Shows the group's status line beside one notice at a time. turn() is the clock: it moves a phase
 * through six ticks, blinks the notice button by it and goes on to the next notice when the phase
 * wraps. A click stops the clock until viewerClosed().
 */
#include "orderboard/panels/NoticeTicker.h"

#include "core/Guard.h"
#include "orderboard/sync/BranchSelection.h"
#include "widgets/Layouts.h"

namespace board {
namespace {

constexpr int TicksPerNotice = 6;
constexpr int TicksPerBlink = 3;
constexpr int WidestNotice = 300;

} // namespace

NoticeTicker::NoticeTicker()
{
    setObjectName("CLB_DVRY_INFO");
    dxWheelPicker1->setFocusPolicy(Qt::NoFocus);
    // A long status line is cut rather than allowed to widen the window.
    LB_NOTICE->setMinimumWidth(1);
    fill(this, makeRow({LB_NOTICE, dxWheelPicker1, Stretch{}}, 2 * Spacing));
    dxWheelPicker1->hide();
    hide();
    onClick(dxWheelPicker1, this, &NoticeTicker::openClickedNotice);
}

void NoticeTicker::setNotices(const QList<TickerNotice>& notices)
{
    m_notices = notices;
    m_current = 0;
    showCurrent();
    dxWheelPicker1->setVisible(!notices.isEmpty());
    proc_Dvry_Display();
}

void NoticeTicker::proc_Dvry_Display()
{
    LB_NOTICE->setText(groupStatusLine());
    setVisible(!LB_NOTICE->text().isEmpty() || !m_notices.isEmpty());
}

void NoticeTicker::turn()
{
    // The test for an empty list also guards the remainder by its size below.
    if (bArticle || m_notices.isEmpty())
        return;
    m_phase = (m_phase + 1) % TicksPerNotice;
    // Phases 0 and 3 hide the button, 1, 2, 4 and 5 show it. The notice changes at phase 0, so its
    // text is swapped unseen.
    dxWheelPicker1->setVisible(m_phase % TicksPerBlink != 0);
    if (m_phase == 0) {
        m_current = (m_current + 1) % m_notices.size();
        showCurrent();
    }
}

void NoticeTicker::openClickedNotice()
{
    bArticle = true;
    emit noticeClicked(m_notices.value(m_current).number);
}

void NoticeTicker::showCurrent()
{
    const QString text = m_notices.value(m_current).text;
    // Eliding comes first, so that the width is measured on the plain text and no escaped
    // character is cut in two.
    dxWheelPicker1->setText(escapeMnemonics(fontMetrics().elidedText(text, Qt::ElideRight, WidestNotice)));
}

} // namespace board
