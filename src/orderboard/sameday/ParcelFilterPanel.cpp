/*
 * Shows one tile for the total and one for each parcel group, a button over its counter, in three
 * blocks. Tiles, counters and ParcelCounts must share one order, the total first and then
 * parcelGroups(), so that a position means the same in all three. A change of buttons sends out
 * the chosen statuses; the counts come in through proc_SameDayCountView().
 */
#include "orderboard/sameday/ParcelFilterPanel.h"

#include "orderboard/panels/ChoiceButtons.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace board {
namespace {

constexpr int TileWidth = 52;
// The total and the eight branch line groups. Counted from 0, the collection then takes tiles 9 to
// 12 and the trunk leg 13 to 16.
constexpr int LineTiles = 9;
constexpr int LegTiles = 4;

} // namespace

ParcelFilterPanel::ParcelFilterPanel()
{
    setObjectName("pnlSameDayFiltr");
    QList<ChoiceButtons::Choice> choices;
    for (const ParcelGroup& group : parcelGroups())
        choices.append({"btnSameDay" + group.name, group.caption, group.statuses});
    auto* buttons = new ChoiceButtons({"btnSameDayTotal", "전체"}, choices, this);

    LayoutItems tiles;
    for (QPushButton* button : buttons->buttons()) {
        // The button btnSameDayTotal gets the counter edSameDayTotal.
        QLabel* counter = makeLabel(button->objectName().replace("btn", "ed"), "0", Look::Figure);
        counter->setAlignment(Qt::AlignCenter);
        m_counters << counter;
        tiles << makeColumn({withWidth(button, TileWidth), counter}, Spacing / 2);
    }
    const auto part = [&](int first, int count) { return makeRow(tiles.mid(first, count), Spacing / 4); };
    // The tiles stand where the board's own filter buttons and counters stand, in a card as high as the board's.
    fill(this, makeCard(makeColumn(
                   {makeRow({part(0, LineTiles), Divider{}, makeLabel("Label1", "집\n화", Look::Heading),
                             part(LineTiles, LegTiles), Divider{}, makeLabel("Label2", "간\n선", Look::Heading),
                             part(LineTiles + LegTiles, LegTiles), Stretch{}}),
                    Stretch{}})));
    connect(buttons, &ChoiceButtons::changed, this, [=, this] { emit statusesChosen(buttons->chosen()); });
}

void ParcelFilterPanel::proc_SameDayCountView(const ParcelCounts& counts)
{
    // ParcelCounts has 17 slots, so a group added to parcelGroups() needs a larger array too.
    for (qsizetype index = 0; index < m_counters.size(); ++index)
        m_counters[index]->setNum(counts[index]);
}

} // namespace board
