/*
 * Sets each status button over the counter of the same status. The two halves work apart: the
 * buttons yield the status codes to filter by, while the counters show whatever tally the owner
 * passes in. What ties them is position, as buttons, counters and the tally's sums are matched by
 * index alone.
 */
#include "orderboard/panels/StatusStrip.h"

#include "core/Codes.h"
#include "orderboard/panels/ChoiceButtons.h"
#include "orderboard/panels/StatusCounter.h"
#include "widgets/Layouts.h"

#include <QPushButton>

namespace board {
namespace {

// Buttons and counters share this width so that they line up. A StatusCounter ignores its own
// width hint, so it has to be given one.
constexpr int TileWidth = 52;

// A button may stand for several codes: the one for requests and the one for waiting orders each
// cover two, and choosing it selects both. A status added here needs a counter at the same place
// in the constructor's list.
ChoiceButtons* makeStatusButtons(QObject* parent)
{
    using namespace OrderStatus;
    return new ChoiceButtons({"CBT_ST_ALL", "전체"},
                             {{"CBT_ST_ACC", "접수", {Received}},
                              {"CBT_ST_READY", "요청", {Requested, RequestedAlt}},
                              {"CBT_ST_BAECHA", "배차", {Dispatched}},
                              {"CBT_ST_PICKUP", "출발", {Departed}},
                              {"CBT_ST_END", "완료", {Completed}},
                              {"CBT_ST_WAIT", "대기", {Waiting, WaitingAlt}},
                              {"CBT_ST_CANCEL", "취소", {Cancelled}},
                              {"CBT_ST_QUE", "문의", {Inquiry}}},
                             parent);
}

} // namespace

// The total comes first, under the button for everything, and the rest follow the order of
// makeStatusButtons().
StatusStrip::StatusStrip()
    : m_buttons(makeStatusButtons(this))
    , m_counters{new StatusCounter("CLB_TOTAL_CNT", std::nullopt),
                 new StatusCounter("CLB_ORD_CNT", StatusKind::Received),
                 new StatusCounter("CLB_READY_CNT", StatusKind::Requested),
                 new StatusCounter("CLB_PICKUP_CNT", StatusKind::Dispatched),
                 new StatusCounter("CLB_START_CNT", StatusKind::Departed),
                 new StatusCounter("CLB_FINISH_CNT", StatusKind::Completed),
                 new StatusCounter("CLB_WAIT_CNT", StatusKind::Waiting),
                 new StatusCounter("CLB_CANCEL_CNT", StatusKind::Cancelled),
                 new StatusCounter("CLB_ETC_CNT", StatusKind::Other)}
{
    // The number of tiles made so far is the index of the next counter: the first button finds
    // none and takes counter 0, the total.
    LayoutItems tiles;
    // A counter of a fixed size takes a new count without laying out the window again.
    for (QPushButton* button : m_buttons->buttons())
        tiles << makeColumn({withWidth(button, TileWidth), withWidth(m_counters[tiles.size()], TileWidth)},
                            Spacing / 2);
    fill(this, makeRow(tiles, Spacing / 2));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_buttons, &ChoiceButtons::changed, this, &StatusStrip::changed);
}

QStringList StatusStrip::chosenStatuses() const
{
    return m_buttons->chosen();
}

void StatusStrip::showCounts(const OrderTally& tally)
{
    // The tally must have at least as many sums as there are counters.
    for (qsizetype index = 0; index < m_counters.size(); ++index)
        m_counters[index]->setNum(tally.FI_CALL_SUM[index]);
}

void StatusStrip::followAllButton()
{
    m_buttons->followAllButton();
}

void StatusStrip::fixColors()
{
    // The double click that opens the colour dialog no longer reaches the counter. It still
    // repaints when a colour is changed elsewhere.
    for (StatusCounter* counter : m_counters)
        counter->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace board
