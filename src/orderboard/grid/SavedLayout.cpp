/*
 * Keeps a grid's column order, widths and visibility in the settings file behind ENV_INI. Order
 * and width go by position: each place in the grid has a Name_n and a Width_n key, written and
 * read through the same two key helpers. Visibility is kept apart, in the ORD_COLUMN section, by
 * column caption. Check columns are neither saved nor offered as a choice.
 */
#include "orderboard/grid/SavedLayout.h"

#include "core/Installation.h"
#include "core/text/Strings.h"
#include "widgets/grid/GridView.h"

#include <QHash>

#include <array>

namespace board {
namespace {

/// By position, for a saved column whose width is missing.
constexpr std::array ORD_GRID_DEFAULT_WIDTH{54, 57, 100, 66, 64, 64, 94, 78, 89, 81, 123, 62,  156, 62,
                                            77, 87, 84,  77, 79, 84, 82, 87, 96, 91, 85,  106, 118, 113,
                                            96, 84, 113, 69, 64, 89, 64, 64, 90, 70, 64,  110, 90};

QString nameKey(int position)
{
    return QString("Name_%1").arg(position);
}

QString widthKey(int position)
{
    return QString("Width_%1").arg(position);
}

// A name that the grid lacks, an empty one included, gives a negative index and counts as no check
// column. The index must be tested before the column is asked for.
bool isCheckColumn(const GridView& grid, const QString& name)
{
    const int column = grid.columnIndex(name);
    return column >= 0 && grid.column(column).kind == ColumnKind::Check;
}

/// By lower-case key. One read of the file, where a key at a time would take hundreds.
QHash<QString, QString> readSection(const QString& section)
{
    QHash<QString, QString> values;
    // Keys are folded to lower case here, so each lookup must fold its key too. Of two keys that
    // differ only in case, the later one wins.
    for (const auto& [key, value] : ENV_INI->entries(section))
        values.insert(key.toLower(), value);
    return values;
}

} // namespace

void loadLayout(GridView& grid, const QString& section)
{
    const QHash<QString, QString> saved = readSection(section);
    QList<ColumnPlacement> layout;
    for (int position = 0; position < grid.columnCount(); ++position) {
        const QString name = saved.value(nameKey(position).toLower());
        // Position 2 without a saved width gets 100; a position past the end of the table gets 0.
        const int standard = position < std::ssize(ORD_GRID_DEFAULT_WIDTH) ? ORD_GRID_DEFAULT_WIDTH[position] : 0;
        // A saved name that now belongs to a check column is blanked, but its entry stays, so that
        // the later entries keep their positions.
        layout.append(
            {isCheckColumn(grid, name) ? QString() : name, toInt(saved.value(widthKey(position).toLower()), standard)});
    }
    grid.setColumnLayout(layout);
}

void saveLayout(const GridView& grid, const QString& section)
{
    const platform::IniFile::Batch batch(*ENV_INI);
    const QList<ColumnPlacement> layout = grid.columnLayout();
    for (int position = 0; position < layout.size(); ++position) {
        // The position still counts: with a check column in place 0, the first keys written are
        // Name_1 and Width_1.
        if (isCheckColumn(grid, layout[position].name))
            continue;
        ENV_INI->writeString(section, nameKey(position), layout[position].name);
        ENV_INI->writeInt(section, widthKey(position), layout[position].width);
    }
}

void applyColumnChoice(GridView& grid)
{
    const QHash<QString, QString> choice = readSection("ORD_COLUMN");
    const GridView::Update update(grid);
    for (int column = 0; column < grid.columnCount(); ++column) {
        // A caption with no entry reads as an empty text, which is not "0", so a column new to the
        // settings is shown.
        if (grid.column(column).kind != ColumnKind::Check)
            grid.setColumnVisible(column, choice.value(grid.column(column).caption.toLower()) != u"0");
    }
}

QStringList choosableColumns(const GridView& grid)
{
    QStringList captions;
    for (const ColumnPlacement& placement : grid.columnLayout()) {
        const GridColumn& column = grid.column(placement.name);
        if (column.kind != ColumnKind::Check && column.visibility != ColumnVisibility::Never)
            captions.append(column.caption);
    }
    return captions;
}

void showColumnByCaption(GridView& grid, const QString& caption, bool shown)
{
    // The caption must match in case as well, unlike in applyColumnChoice. An unknown caption
    // changes nothing.
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (grid.column(column).caption == caption) {
            grid.setColumnVisible(column, shown);
            return;
        }
    }
}

} // namespace board
