/*
 * Watches the events of a table and its viewport and turns them into focus moves, edits and
 * signals. A press stores the record as a reference, with its column, and the release or double
 * click acts only if the pointer is still on that cell. Keys work on the model's focused record
 * instead and end in focusRow(), the editor or a signal. Results of true keep an event from the
 * table, while false lets it go on there.
 */
#include "widgets/grid/GridInput.h"

#include "widgets/grid/GridModel.h"
#include "widgets/grid/GridTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

bool isEditableCheck(const GridColumn& column)
{
    return column.kind == ColumnKind::Check && column.editable;
}

} // namespace

GridInput::GridInput(GridModel& model, GridTable& table)
    : m_model(model)
    , m_table(table)
    , m_editor(model, table)
{
    // Keys arrive at the table itself, but the mouse and the wheel at its viewport, so both need
    // the filter.
    table.installEventFilter(this);
    table.viewport()->installEventFilter(this);
    // An action is the user's move of a bar (dragged, clicked, keyed or wheeled), never the program's setValue().
    for (QScrollBar* bar : {table.verticalScrollBar(), table.horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, &GridInput::userInput);
}

bool GridInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_table) {
        if (event->type() != QEvent::KeyPress)
            return false;
        emit userInput();
        return handleKey(*static_cast<QKeyEvent*>(event));
    }

    switch (event->type()) {
    case QEvent::Wheel:
        // The wheel is only reported; the event goes on so that the table still scrolls.
        emit userInput();
        return false;
    case QEvent::MouseButtonPress:
        emit userInput();
        press(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        doubleClick(*static_cast<QMouseEvent*>(event));
        return true;
    default:
        return false;
    }
}

void GridInput::press(const QMouseEvent& event)
{
    // A press beside the cells stores a default GridCell, which replaces the cell of the press
    // before.
    const GridCell cell = m_table.cellAt(event.pos()).value_or(GridCell());
    m_pressedRecord = m_model.records().refer(cell.record);
    m_pressedColumn = cell.column;
    m_awaitingRelease = true;
    // Committing may write a value and so set off handlers that change the records. The pressed
    // cell is therefore stored before it and looked up again after it.
    m_editor.commit();
    if (const auto pressed = pressedCell(event.modifiers()))
        m_model.setFocusedRecord(pressed->record);
}

void GridInput::release(const QMouseEvent& event)
{
    // The flag is cleared before anything else, so each press yields at most one click. The
    // release that follows a cellDoubleClicked() had no press() and ends here, without a second
    // cellClicked().
    if (!std::exchange(m_awaitingRelease, false) || !isOnPressedCell(event))
        return;
    const GridCell cell = *pressedCell(event.modifiers());
    if (event.button() == Qt::RightButton)
        emit cellRightClicked(cell, event.globalPosition().toPoint());
    if (event.button() != Qt::LeftButton)
        return;

    const GridColumn& column = m_model.columns()[cell.column];
    // A button cell without a value sends no buttonClicked(), but still counts as a clicked cell
    // below.
    if (column.kind == ColumnKind::Button && !m_model.value(cell.record, cell.column).isEmpty())
        emit buttonClicked(cell);
    else if (isEditableCheck(column) || (column.editable && column.showsText()))
        m_editor.edit(cell.record, cell.column);

    // If the button's handler or the edit removed the record, no cellClicked() follows.
    if (const auto clicked = pressedCell(event.modifiers()))
        emit cellClicked(*clicked);
}

void GridInput::doubleClick(const QMouseEvent& event)
{
    // A record that slid under the pointer between the two clicks was clicked only once.
    if (!isOnPressedCell(event) || event.button() != Qt::LeftButton)
        return press(event);

    const GridColumn& column = m_model.columns()[m_pressedColumn];
    // The second of two quick clicks counts as a press of its own here, so its release works the
    // button or check box again.
    if (column.kind == ColumnKind::Button || isEditableCheck(column))
        press(event);
    else
        emit cellDoubleClicked(*pressedCell(event.modifiers()));
}

std::optional<GridCell> GridInput::pressedCell(Qt::KeyboardModifiers modifiers) const
{
    // The reference follows the record: if record 5 was pressed and record 2 is then removed, this
    // finds 4. A record that is gone gives no cell.
    const int record = m_model.records().find(m_pressedRecord);
    return record < 0 ? std::nullopt : std::optional(GridCell{record, m_pressedColumn, modifiers});
}

bool GridInput::isOnPressedCell(const QMouseEvent& event) const
{
    const auto cell = m_table.cellAt(event.pos());
    const auto pressed = pressedCell(event.modifiers());
    return cell && pressed && cell->record == pressed->record && cell->column == pressed->column;
}

bool GridInput::handleKey(const QKeyEvent& event)
{
    const int record = m_model.focusedRecord();
    const int row = m_model.rowOf(record);
    // Without a focused row, the arrow and page keys go to the top visible row, whatever their
    // direction. Otherwise the sum may leave the range, such as row 3 less a page of 10, and
    // focusRow() clamps -7 to 0.
    const auto moveBy = [&](int rows) { return focusRow(row < 0 ? m_table.topRow() : row + rows); };

    switch (event.key()) {
    case Qt::Key_Up:
        return moveBy(-1);
    case Qt::Key_Down:
        return moveBy(1);
    case Qt::Key_PageUp:
        return moveBy(-m_table.rowsPerPage());
    case Qt::Key_PageDown:
        return moveBy(m_table.rowsPerPage());
    case Qt::Key_Home:
        return focusRow(0);
    case Qt::Key_End:
        return focusRow(m_model.rowCount() - 1);
    case Qt::Key_Space:
        return record >= 0 && toggleCheck(record);
    case Qt::Key_F2:
        return m_editor.editNext(record, -1);
    case Qt::Key_Menu:
        return record >= 0 && requestMenu(record);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (record >= 0)
            emit recordActivated(record);
        return record >= 0;
    default:
        return false;
    }
}

bool GridInput::focusRow(int row)
{
    // An empty grid has to leave here, as std::clamp() needs an upper bound that is not below the
    // lower one.
    if (m_model.rowCount() == 0)
        return false;
    const int record = m_model.recordAt(std::clamp(row, 0, m_model.rowCount() - 1));
    m_table.revealRecord(record);
    // Comes last because its signals may run handlers that change the records, after which the
    // number could mean another record.
    m_model.setFocusedRecord(record);
    return true;
}

bool GridInput::toggleCheck(int record)
{
    // Only the first editable check column in the shown order is edited, and the loop ends there,
    // before it could go on over columns that a handler has changed.
    for (const int column : m_model.columns().shown()) {
        if (isEditableCheck(m_model.columns()[column])) {
            m_editor.edit(record, column);
            return true;
        }
    }
    return false;
}

bool GridInput::requestMenu(int record)
{
    // Scrolls the record into view first, so that its cells have rectangles. The first shown
    // column with a non-empty one then gives the menu its place, at the cell's lower left corner.
    m_table.revealRecord(record);
    for (const int column : m_model.columns().shown()) {
        if (const QRect cell = m_table.cellRect(record, column); !cell.isEmpty()) {
            emit cellRightClicked({record, column}, m_table.viewport()->mapToGlobal(cell.bottomLeft()));
            return true;
        }
    }
    return false;
}
