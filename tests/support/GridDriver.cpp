/*
 * Works a GridView through mouse and key events on its table and header, and reads back the texts
 * it displays. A row is a position in shownRecords(), counted from 0, so its number may stand for
 * another record once the grid is sorted or filtered. Pointer actions on cells and headers first
 * scroll their target into view through revealed() and centreOf(), and read its geometry only
 * then. Editing begins with a click on the cell, after which editor() looks for the widget that
 * takes the text.
 */
#include "support/GridDriver.h"

#include "widgets/grid/GridHeader.h"
#include "widgets/grid/GridTable.h"
#include "widgets/grid/GridValueList.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <stdexcept>

namespace {

template <typename T>
T& required(T* found, const QString& what)
{
    if (!found)
        throw std::runtime_error("There is no " + what.toStdString());
    return *found;
}

} // namespace

GridDriver::GridDriver(GridView& grid)
    : m_grid(grid)
    , m_table(*grid.findChild<GridTable*>())
{
}

GridDriver::GridDriver(QWidget& window, const QString& gridName)
    : GridDriver(required(window.findChild<GridView*>(gridName), "grid " + gridName))
{
}

int GridDriver::rowOf(const ColumnId& column, const QString& text) const
{
    // The first match wins, and a text that is not shown gives -1.
    return static_cast<int>(texts(column).indexOf(text));
}

int GridDriver::focusedRow() const
{
    const std::vector<int> shown = m_grid.shownRecords();
    const auto found = std::ranges::find(shown, m_grid.focusedRecordIndex());
    // With the records 4, 7, 2 shown and record 7 focused, the row is 1; a focused record that is
    // not shown gives -1.
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

QStringList GridDriver::texts(const ColumnId& column) const
{
    QStringList texts;
    for (const int record : m_grid.shownRecords())
        texts.append(m_grid.displayText(record, column));
    return texts;
}

void GridDriver::click(int row, const ColumnId& column, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(m_table.viewport(), Qt::LeftButton, modifiers, centreOf(row, column));
}

void GridDriver::doubleClick(int row, const ColumnId& column, Qt::KeyboardModifiers modifiers)
{
    const QPoint centre = centreOf(row, column);
    // For a widget, mouseDClick() sends the double-click event alone; the click before it and the
    // release after it complete the sequence that a real mouse produces. The point is taken once,
    // as the pointer would stay put even if the first click moved the cells.
    QTest::mouseClick(m_table.viewport(), Qt::LeftButton, modifiers, centre);
    QTest::mouseDClick(m_table.viewport(), Qt::LeftButton, modifiers, centre);
    QTest::mouseRelease(m_table.viewport(), Qt::LeftButton, modifiers, centre);
}

void GridDriver::rightClick(int row, const ColumnId& column)
{
    QTest::mouseClick(m_table.viewport(), Qt::RightButton, {}, centreOf(row, column));
}

void GridDriver::clickHeader(const ColumnId& column, Qt::KeyboardModifiers modifiers)
{
    const auto section = m_table.columnGeometry().sectionOf(revealed(column));
    // Aims near the left edge of the section, clear of the filter button that chooseValues()
    // presses near the right edge.
    const QPoint caption(section->viewLeft + 8, m_table.header()->height() - 4);
    QTest::mouseClick(m_table.header(), Qt::LeftButton, modifiers, caption);
}

void GridDriver::chooseValues(const ColumnId& column, const QSet<QString>& texts)
{
    const auto section = m_table.columnGeometry().sectionOf(revealed(column));
    const QPoint button(section->right() - 10, m_table.header()->height() - 4);
    QTest::mouseMove(m_table.header(), button);
    QTest::mouseClick(m_table.header(), Qt::LeftButton, {}, button);
    GridValueList* values = nullptr;
    for (auto* list : m_table.header()->findChildren<GridValueList*>()) {
        // Lists opened earlier may still be children of the header, so only a visible one counts.
        if (list->isVisible())
            values = list;
    }
    required(values, "list of values under the filter button of " + m_grid.column(column).name);
    const auto tick = [values](QListWidgetItem* choice) {
        values->scrollToItem(choice);
        QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, values->visualItemRect(choice).center());
    };
    // The first entry is brought to Checked before any value is clicked, and the loop over the
    // values therefore starts at 1.
    if (values->item(0)->checkState() != Qt::Checked)
        tick(values->item(0));
    for (int row = 1; row < values->count(); ++row) {
        // Values are compared by their stored data, not by their caption; a text that the list
        // lacks is passed over silently.
        if (texts.contains(values->item(row)->data(Qt::UserRole).toString()))
            tick(values->item(row));
    }
    QTest::keyClick(values, Qt::Key_Escape);
    // The list goes once the events are handled.
    QCoreApplication::processEvents();
}

void GridDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // An open editor gets the key before the table does, which is how the Return in edit() and
    // typeKeys() reaches the editor.
    QTest::keyClick(editor() ? editor() : &m_table, key, modifiers);
}

void GridDriver::turnWheel(int notches)
{
    const QPoint at = m_table.viewport()->rect().center();
    // A wheel notch is 120 units, and negative ones turn towards the user: 2 notches send -240 and
    // scroll down, -1 sends 120 and scrolls up.
    QWheelEvent wheel(at, m_table.viewport()->mapToGlobal(at), {}, {0, -120 * notches}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_table.viewport(), &wheel);
}

void GridDriver::clickScrollBarEnd()
{
    QScrollBar& bar = *m_table.verticalScrollBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {bar.width() / 2, bar.height() - 2});
}

void GridDriver::edit(int row, const ColumnId& column, const QString& text)
{
    click(row, column);
    if (auto* combo = qobject_cast<QComboBox*>(editor())) {
        combo->hidePopup();
        combo->setCurrentIndex(combo->findText(text));
    } else {
        // insert() replaces the selected text, or adds at the cursor when nothing is selected. It
        // puts the text in at one go, where typeKeys() sends a key event for each character.
        required(qobject_cast<QLineEdit*>(editor()), "editor in the cell").insert(text);
    }
    pressKey(Qt::Key_Return);
}

void GridDriver::typeKeys(int row, const ColumnId& column, const QString& keys)
{
    click(row, column);
    QTest::keyClicks(&required(qobject_cast<QLineEdit*>(editor()), "editor in the cell"), keys);
    pressKey(Qt::Key_Return);
}

QWidget* GridDriver::editor() const
{
    const auto children = m_table.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Qt keeps the topmost child last, so that is where an open editor is looked for; if the last
    // child is hidden, no editor counts as open.
    return !children.isEmpty() && !children.last()->isHidden() ? children.last() : nullptr;
}

/// Scrolls to the column and returns its index.
int GridDriver::revealed(const ColumnId& column)
{
    if (!m_grid.column(column).isShown())
        throw std::runtime_error("The column is hidden: " + m_grid.column(column).name.toStdString());

    // A grid that was never shown has not been laid out yet; rendering it does that.
    if (!m_grid.isVisible())
        m_grid.grab();
    // A column given by name is looked up in the grid; one without a name already carries its
    // index.
    const int index = column.name.isEmpty() ? column.index : m_grid.columnIndex(column.name);
    m_table.revealColumn(index);
    return index;
}

QPoint GridDriver::centreOf(int row, const ColumnId& column)
{
    const int index = revealed(column);
    m_table.revealRecord(recordAt(row));
    // The cell is cut to the visible area, so that the click lands inside it: a cell 1000 pixels
    // wide from x = 0 in a viewport of 400 is hit at x = 199, not near 500.
    return (m_table.cellRect(recordAt(row), index) & m_table.viewport()->rect()).center();
}
