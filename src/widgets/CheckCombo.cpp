#include "widgets/CheckCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStylePainter>

namespace {

constexpr int ShortTextRole = Qt::UserRole;
constexpr int NarrowestHint = 160;

} // namespace

CheckCombo::CheckCombo(QWidget* parent)
    : Combo(parent)
{
    // Installed after Qt's own filters, these see a click first and keep it from closing the list.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
}

void CheckCombo::addItem(const QString& text, const QString& shortText, bool checked)
{
    QComboBox::addItem(text, shortText);
    setChecked(count() - 1, checked);
}

QString CheckCombo::itemShortText(int index) const
{
    return itemData(index, ShortTextRole).toString();
}

bool CheckCombo::isChecked(int index) const
{
    return itemData(index, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CheckCombo::setChecked(int index, bool checked)
{
    setItemData(index, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    update();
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
    QStringList texts;
    for (const int i : checkedIndexes())
        texts << (itemShortText(i).isEmpty() ? itemText(i) : itemShortText(i));
    return texts.join(", ");
}

void CheckCombo::toggle(int index)
{
    if (index < 0 || index >= count())
        return;
    const bool checked = !isChecked(index);
    setChecked(index, checked);
    emit itemToggled(index, checked);
}

QSize CheckCombo::sizeHint() const
{
    return Combo::sizeHint().expandedTo({NarrowestHint, 0});
}

bool CheckCombo::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched != view()->viewport())
            break;
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton)
            toggle(view()->indexAt(mouse->pos()).row());
        return true;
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
    return Combo::eventFilter(watched, event);
}

void CheckCombo::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(summary(), Qt::ElideRight, field.width());

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
