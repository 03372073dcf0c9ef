/*
 * Keeps a row of edits in which one search term is entered at a time. Typing, Enter and leaving an
 * edit report changed(), and term() then takes the first edit with a text, in the order of
 * SearchField. An event filter watches the focus: entering an edit empties the row, and
 * editingChanged() brackets the time the user spends in it.
 */
#include "orderboard/panels/SearchEdits.h"

#include "core/Log.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QFocusEvent>

namespace board {
namespace {

const std::map<SearchField, QString> EditNames{
    {SearchField::Store, "CTE_CU_NAME"},       {SearchField::CustomerPhone, "CTE_CU_TEL"},
    {SearchField::Destination, "CTE_CU_ADDR"}, {SearchField::Rider, "CTE_WK_NAME"},
    {SearchField::DailySerial, "CTE_ORD_NO"},
};

} // namespace

// The map must hold the customer's phone, and no field that EditNames lacks: at() throws for a
// missing key.
SearchEdits::SearchEdits(const std::map<SearchField, QString>& placeholders)
{
    LayoutItems row;
    for (const auto& [field, placeholder] : placeholders) {
        TextEdit* edit = makeEdit(EditNames.at(field), {.placeholder = placeholder, .icon = "search"});
        edit->installEventFilter(this);
        // textEdited, unlike textChanged, stays silent on setText(), so setTerm() can rewrite the
        // whole row and report it once.
        connect(edit, &QLineEdit::textEdited, this, &SearchEdits::changed);
        connect(edit, &QLineEdit::returnPressed, this, &SearchEdits::changed);
        m_edits[field] = edit;
        row << grow(edit);
    }
    fill(this, makeRow(row));
    m_edits.at(SearchField::CustomerPhone)->hide();
}

SearchTerm SearchEdits::term() const
{
    for (const auto& [field, edit] : m_edits) {
        if (const QString text = edit->text().trimmed(); !text.isEmpty())
            return {field, text};
    }
    return {};
}

void SearchEdits::setTerm(const SearchTerm& term)
{
    for (const auto& [field, edit] : m_edits)
        edit->setText(field == term.field ? term.text : QString());
    emit changed();
}

bool SearchEdits::eventFilter(QObject* watched, QEvent* event)
{
    // While it is being destroyed an edit still loses the focus, but is no TextEdit any more.
    if (auto* edit = qobject_cast<TextEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn)
            CTE_CU_NAMEEnter(*edit, static_cast<QFocusEvent*>(event)->reason());
        else if (event->type() == QEvent::FocusOut)
            CTE_CU_NAMEExit(*edit);
    }
    // The event is only observed; returning true would keep it from the edit, which needs it for
    // its cursor.
    return false;
}

void SearchEdits::CTE_CU_NAMEEnter(TextEdit& edit, Qt::FocusReason reason)
{
    WriteLog("CTE_CU_NAMEEnter :" + edit.objectName());
    emit editingChanged(true);
    // Coming back from another window or from the edit's context menu continues the same search,
    // so the term stays. A click or Tab starts a new one and clears the row, the entered edit
    // included.
    const bool comesBack = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (!comesBack)
        setTerm({});
}

void SearchEdits::CTE_CU_NAMEExit(TextEdit& edit)
{
    WriteLog(QString("CTE_CU_NAMEExit :%1 |%2|").arg(edit.objectName(), edit.text()));
    // term() ignores blanks anyway; clearing them lets the placeholder show again.
    if (edit.text().trimmed().isEmpty())
        edit.clear();
    emit changed();
    emit editingChanged(false);
}

} // namespace board
