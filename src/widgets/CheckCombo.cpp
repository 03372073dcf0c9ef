/*
 * Shows a list of check boxes whose ticks live in the model as item data, with no second record of
 * them. eventFilter() catches clicks and the space key in the open list and turns them into
 * toggle(), which changes the item and emits itemToggled(). The model's change signals lead to
 * showSummary(), which renews the tooltip and asks for a repaint, and paintEvent() then draws the
 * shortened summary where Qt would draw the current item.
 */
#include "widgets/CheckCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStylePainter>

namespace {

// QComboBox::addItem() stores its user data under this role, which is how addItem() below saves
// the short text.
constexpr int ShortTextRole = Qt::UserRole;
constexpr int NarrowestHint = 160;

} // namespace

CheckCombo::CheckCombo(QWidget* parent)
    : Combo(parent)
{
    // Installed after Qt's own filters, these see a click first and keep it from closing the list.
    view()->installEventFilter(this);
    // In an item view, mouse events reach the viewport and key events the view itself, so both
    // need the filter.
    view()->viewport()->installEventFilter(this);
    // Ticks are item data; whatever changes the items may change the summary.
    connect(model(), &QAbstractItemModel::dataChanged, this, &CheckCombo::showSummary);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &CheckCombo::showSummary);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &CheckCombo::showSummary);
    connect(model(), &QAbstractItemModel::modelReset, this, &CheckCombo::showSummary);
}

void CheckCombo::addItem(const QString& text, const QString& shortText, bool checked)
{
    QComboBox::addItem(text, shortText);
    // The state is written even when unticked: an item without check state data is drawn without a
    // box.
    setChecked(count() - 1, checked);
}

QString CheckCombo::itemShortText(int index) const
{
    return itemData(index, ShortTextRole).toString();
}

bool CheckCombo::isChecked(int index) const
{
    // An item without the data, or an index out of range, gives 0, which is Qt::Unchecked.
    return itemData(index, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CheckCombo::setChecked(int index, bool checked)
{
    setItemData(index, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

void CheckCombo::setAllChecked(bool checked)
{
    for (int i = 0; i < count(); ++i)
        setChecked(i, checked);
}

QList<int> CheckCombo::checkedIndexes() const
{
    QList<int> indexes;
    for (int i = 0; i < count(); ++i) {
        if (isChecked(i))
            indexes << i;
    }
    return indexes;
}

QString CheckCombo::summary() const
{
    // The choice is made item by item: ticked "North" with the short text "N" and ticked "South"
    // without one give "N, South".
    QStringList texts;
    for (const int i : checkedIndexes())
        texts << (itemShortText(i).isEmpty() ? itemText(i) : itemShortText(i));
    return texts.join(m_delimiter);
}

void CheckCombo::setDelimiter(const QString& delimiter)
{
    m_delimiter = delimiter;
    showSummary();
}

QRect CheckCombo::summaryRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The label keeps a pixel from either side of the field.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

QString CheckCombo::shownSummary() const
{
    return fontMetrics().elidedText(summary(), Qt::ElideRight, summaryRoom().width());
}

void CheckCombo::showSummary()
{
    const QString whole = summary();
    // Equal texts mean that nothing was cut, and the empty string then removes an earlier tooltip.
    setToolTip(shownSummary() == whole ? QString() : whole);
    update();
}

void CheckCombo::toggle(int index)
{
    // A click below the last item, or a list without a current item, arrives here as row -1.
    if (index < 0 || index >= count())
        return;
    const bool checked = !isChecked(index);
    // Changed before the signal, so a receiver that reads checkedIndexes() sees the new state.
    setChecked(index, checked);
    emit itemToggled(index, checked);
}

QSize CheckCombo::sizeHint() const
{
    // Only the width has a floor: 120 by 24 becomes 160 by 24.
    return Combo::sizeHint().expandedTo({NarrowestHint, 0});
}

bool CheckCombo::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second of two quick presses as a double click, so without this case it would
    // not toggle.
    case QEvent::MouseButtonDblClick:
        if (watched != view()->viewport())
            break;
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton)
            toggle(view()->indexAt(mouse->pos()).row());
        return true;
    // Qt's list takes the release as the choice of an item and closes, so it is swallowed for
    // every button.
    case QEvent::MouseButtonRelease:
        if (watched != view()->viewport())
            break;
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
            break;
        toggle(view()->currentIndex().row());
        return true;
    default:
        break;
    }
    // The base class must still see the popup's show and hide events, from which it emits opened()
    // and closed().
    return Combo::eventFilter(watched, event);
}

void CheckCombo::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Replaces the text of the current item in the drawing alone; the current index stays as it
    // is.
    option.currentText = shownSummary();

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CheckCombo::resizeEvent(QResizeEvent* event)
{
    Combo::resizeEvent(event);
    // The room depends on the width, so a resize can cut the summary or make it whole again.
    showSummary();
}

void CheckCombo::changeEvent(QEvent* event)
{
    Combo::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        showSummary();
}
