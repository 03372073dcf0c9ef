/*
 * Lays an input widget over one cell and writes what was entered back to the model. edit() opens
 * the widget; Enter, Tab, a lost focus, a choice in the combo or a cell left without a rectangle
 * ends it through commit(), while Escape closes it without storing. A null `m_widget` means that
 * nothing is being edited. The record is held as a reference and looked up again after each store,
 * because a row index may not outlast one.
 */
#include "widgets/grid/GridCellEditor.h"

#include "widgets/CodeCombo.h"
#include "widgets/MoneyEdit.h"
#include "widgets/grid/GridModel.h"
#include "widgets/grid/GridTable.h"

#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <utility>

namespace {

constexpr int AmountDigits = 15;

} // namespace

GridCellEditor::GridCellEditor(GridModel& model, GridTable& table)
    : m_model(model)
    , m_table(table)
{
    connect(&table, &GridTable::cellsShifted, this, &GridCellEditor::followCell);
}

void GridCellEditor::edit(int record, int column)
{
    // Taken before the commit, since storing the previous cell may move this record or remove it
    // from its index.
    const RecordRef ref = m_model.records().refer(record);
    commit();
    record = m_model.records().find(ref);
    if (record < 0)
        return;
    // A check box needs no widget: the edit is the toggle itself.
    if (m_model.columns()[column].kind == ColumnKind::Check)
        return store(record, column, !m_model.value(record, column).toBool());

    m_table.revealRecord(record);
    m_table.revealColumn(column);
    m_record = ref;
    m_column = column;
    m_initialText = m_model.value(record, column).toText();
    m_widget = createWidget(column, m_initialText);
    m_widget->setFont(m_table.font());
    m_widget->installEventFilter(this);
    m_widget->setGeometry(m_table.cellRect(record, column));
    m_widget->show();
    m_widget->setFocus();
    if (auto* combo = qobject_cast<CodeCombo*>(m_widget))
        combo->showPopup();
}

// Searches in the order shown, not in that of declaration: with columns 2, 0, 5 shown and 0 given,
// the search starts at 5. A column that is not shown starts it at the first. It stops at the row's
// end, without going on to the next record.
bool GridCellEditor::editNext(int record, int afterColumn)
{
    const GridColumns& columns = m_model.columns();
    const std::vector<int> shown = columns.shown();
    const auto previous = std::ranges::find(shown, afterColumn);
    const auto next = std::find_if(previous == shown.end() ? shown.begin() : previous + 1, shown.end(),
                                   [&](int column) { return columns[column].editable && columns[column].showsText(); });
    if (record < 0 || next == shown.end())
        return false;
    edit(record, *next);
    return true;
}

void GridCellEditor::commit()
{
    if (!m_widget)
        return;
    // Text still being composed, such as a half-typed Hangul syllable, is not yet part of the
    // widget's text; this puts it there before it is read.
    if (m_widget->hasFocus())
        QApplication::inputMethod()->commit();
    const QString text = enteredText();
    // Closed before storing, so that a signal raised by the store finds no editor and cannot
    // commit the same text twice.
    close();

    // An untouched editor must not undo what a poll wrote into the cell meanwhile.
    const int record = m_model.records().find(m_record);
    if (record >= 0 && text != m_initialText)
        store(record, m_column, m_model.columns()[m_column].isNumeric() ? CellValue(text).toNumber() : text);
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    // A closed widget still sends events until it is deleted; they no longer concern the editor.
    if (watched != m_widget)
        return false;
    if (event->type() == QEvent::KeyPress)
        return handleKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut) {
        // The editor's own popup, or an alert that takes the activation, does not end the typing.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!QApplication::activePopupWidget() && reason != Qt::ActiveWindowFocusReason)
            commit();
    }
    return false;
}

QWidget* GridCellEditor::createWidget(int column, const QString& text)
{
    const GridColumn& declared = m_model.columns()[column];
    if (declared.kind == ColumnKind::Code) {
        auto* combo = new CodeCombo(m_table.viewport());
        for (const CodeTable::Entry& entry : declared.codes.entries())
            combo->addCode(entry.code, entry.name);
        combo->setValue(text);
        connect(combo, &QComboBox::activated, this, &GridCellEditor::commit);
        return combo;
    }

    // An amount is whole won: its editor refuses a point, and the digits after it with it.
    auto* edit = declared.kind == ColumnKind::Amount
                     ? new MoneyEdit({.maxDigits = AmountDigits, .allowNegative = true}, m_table.viewport())
                     : new QLineEdit(m_table.viewport());
    edit->setText(text);
    edit->setAlignment(m_model.columns().alignment(column) | Qt::AlignVCenter);
    // Accepts "-1,234.5" but no second point.
    if (declared.kind == ColumnKind::Number)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(R"(-?[\d,]*\.?\d*)"), edit));
    edit->selectAll();
    return edit;
}

QString GridCellEditor::enteredText() const
{
    const auto* combo = qobject_cast<CodeCombo*>(m_widget);
    // createWidget() makes either a CodeCombo or a kind of QLineEdit, which the cast relies on.
    return combo ? combo->value() : static_cast<QLineEdit*>(m_widget)->text();
}

bool GridCellEditor::handleKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commit();
        return true;
    // `m_record` and `m_column` outlast the close, so the next cell can be found from them; a
    // record that is gone gives a negative index, and editNext() then opens nothing.
    case Qt::Key_Tab:
        commit();
        editNext(m_model.records().find(m_record), m_column);
        return true;
    default:
        return false;
    }
}

void GridCellEditor::store(int record, int column, const CellValue& value)
{
    // The signal must carry the index after the change, and is not sent when the record can no
    // longer be found.
    const RecordRef ref = m_model.records().refer(record);
    m_model.setValue(record, column, value);
    if (const int stored = m_model.records().find(ref); stored >= 0)
        emit edited({.record = stored, .column = column});
}

void GridCellEditor::followCell()
{
    if (!m_widget)
        return;
    const QRect cell = m_table.cellRect(m_model.records().find(m_record), m_column);
    if (cell.isEmpty())
        commit();
    else if (m_widget)
        m_widget->setGeometry(cell);
}

void GridCellEditor::close()
{
    // Cleared first: moving the focus and hiding the widget send it a FocusOut, which
    // eventFilter() would otherwise answer with a commit, even after Escape.
    QWidget* widget = std::exchange(m_widget, nullptr);
    if (widget->hasFocus())
        m_table.setFocus();
    widget->hide();
    // Deletion waits for the event loop, as the call may come from the widget's own key event or
    // signal.
    widget->deleteLater();
}
