/*
 * Offers the different texts of one column as a list of check boxes and reports the ticked set at
 * each change. The constructor fills the list once, with the choice for all first and the texts
 * below it in the order of their sort values. Clicks and the space key both end in toggle(), which
 * changes m_ticked, sets the boxes from it and emits the set. As each change is sent at once,
 * closing the list has nothing left to confirm or undo.
 */
#include "widgets/grid/GridValueList.h"

#include "widgets/grid/GridModel.h"

#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int ListWidth = 220;
constexpr int MaxRowsInView = 14;
constexpr int TextRole = Qt::UserRole;

/// The ticked texts are offered even when no record shows them any more, so that they can be unticked.
QStringList distinctTexts(const GridModel& model, int column, const QSet<QString>& ticked)
{
    // Keyed by text, so records that show the same text make one entry; the last of them gives its
    // sort value. A ticked text keeps the default value unless a record replaces it.
    QHash<QString, CellValue> sortValues;
    for (const QString& text : ticked)
        sortValues.insert(text, {});
    for (int record = 0; record < model.records().count(); ++record) {
        if (model.programAccepts(record))
            sortValues.insert(model.displayText(record, column), model.sortValue(record, column));
    }

    std::vector<std::pair<QString, CellValue>> entries(sortValues.keyValueBegin(), sortValues.keyValueEnd());
    // Sorting by value rather than by text can put 9 before 10, where the texts alone would
    // compare the other way.
    std::ranges::sort(entries,
                      [](const auto& left, const auto& right) { return left.second.compare(right.second) < 0; });
    QStringList texts;
    for (const auto& entry : entries)
        texts.append(entry.first);
    return texts;
}

} // namespace

GridValueList::GridValueList(const GridModel& model, int column, const QSet<QString>& ticked, QWidget* parent)
    : QListWidget(parent)
    , m_ticked(ticked)
{
    setWindowFlags(Qt::Popup);
    // The list must be created with new, for closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // This choice has to be added first: toggle() knows it by its row, 0.
    addChoice("(전체)", {}, ticked.isEmpty());
    for (const QString& text : distinctTexts(model, column, ticked))
        addChoice(text.isEmpty() ? "(빈 값)" : text.simplified(), text, ticked.contains(text));
    connect(this, &QListWidget::itemClicked, this, &GridValueList::toggle);
}

void GridValueList::popUp(const QPoint& globalPosition)
{
    // The style is applied before measuring, as row height and margins may depend on it.
    ensurePolished();
    const QMargins frame = contentsMargins();
    // With 5 texts the list is 6 rows high, the choice for all included; with 40 it stops at 14
    // and scrolls.
    resize(ListWidth, std::min(count(), MaxRowsInView) * sizeHintForRow(0) + frame.top() + frame.bottom());
    // Needs a parent widget, whose screen bounds the list. If the room's right edge is 1919, the
    // list starts at 1699 at most.
    const QRect room = parentWidget()->screen()->availableGeometry();
    move(std::min(globalPosition.x(), room.right() - width()), std::min(globalPosition.y(), room.bottom() - height()));
    show();
    setFocus();
}

bool GridValueList::event(QEvent* event)
{
    // A scroll area drops the clicks that miss its viewport, so it would not close on one outside as popups do.
    if (event->type() == QEvent::MouseButtonPress && !rect().contains(static_cast<QMouseEvent*>(event)->pos()))
        return close();
    return QListWidget::event(event);
}

void GridValueList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && currentItem())
        toggle(currentItem());
    else if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        close();
    else
        QListWidget::keyPressEvent(event);
}

void GridValueList::addChoice(const QString& caption, const QString& text, bool ticked)
{
    auto* choice = new QListWidgetItem(caption);
    // Without Qt::ItemIsUserCheckable Qt does not flip the box itself on a click, so toggle()
    // alone decides what is ticked.
    choice->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The raw text is kept beside the caption, which may be simplified, because the set holds
    // texts as the model shows them.
    choice->setData(TextRole, text);
    choice->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    addItem(choice);
}

void GridValueList::toggle(QListWidgetItem* choice)
{
    const QString text = choice->data(TextRole).toString();
    if (choice == item(0))
        m_ticked.clear();
    else if (!m_ticked.remove(text))
        m_ticked.insert(text);

    // All boxes are set anew, since one click can change others: unticking the last text empties
    // the set, and that ticks row 0.
    for (int row = 0; row < count(); ++row) {
        const bool ticked = row == 0 ? m_ticked.isEmpty() : m_ticked.contains(item(row)->data(TextRole).toString());
        item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    emit chosen(m_ticked);
}
