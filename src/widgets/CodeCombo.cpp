/*
 * Holds its value in one of two places: the data of the current item, or m_unlistedValue while no
 * item is current. The input handlers note the index before Qt acts on the input, and
 * reportChoice() compares it with the chosen one to decide whether valueEdited() is due.
 */
#include "widgets/CodeCombo.h"

#include <QSignalBlocker>

#include <utility>

namespace {

constexpr int ValueRole = Qt::UserRole;
constexpr int TagRole = Qt::UserRole + 1;

} // namespace

CodeCombo::CodeCombo(QWidget* parent)
    : Combo(parent)
{
    connect(this, &QComboBox::activated, this, &CodeCombo::reportChoice);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_unlistedValue.clear();
    });
}

void CodeCombo::addCode(const QString& value, const QString& text, int tag)
{
    const int index = count();
    int selected = currentIndex();
    // A value set before its item exists is picked up here: after setValue("B"), adding "A"
    // selects nothing and adding "B" selects it.
    if (m_unlistedValue.isEmpty() ? index == 0 : value == m_unlistedValue)
        selected = index;
    {
        // Qt selects a first item by itself, and would announce it before it has its tag.
        const QSignalBlocker blocker(this);
        const int before = currentIndex();
        addItem(text, value);
        setItemData(index, tag, TagRole);
        setCurrentIndex(before);
    }
    setCurrentIndex(selected);
}

void CodeCombo::clear()
{
    m_unlistedValue.clear();
    QComboBox::clear();
}

QString CodeCombo::value() const
{
    return currentIndex() >= 0 ? itemValue(currentIndex()) : m_unlistedValue;
}

void CodeCombo::setValue(const QString& value)
{
    const int index = indexOfValue(value);
    // Stored before the index changes, so a receiver of currentIndexChanged() already reads the
    // new value().
    m_unlistedValue = index < 0 ? value : QString();
    setCurrentIndex(index);
}

int CodeCombo::indexOfValue(const QString& value) const
{
    return findData(value, ValueRole);
}

QString CodeCombo::itemValue(int index) const
{
    return itemData(index, ValueRole).toString();
}

int CodeCombo::itemTag(int index) const
{
    return itemData(index, TagRole).toInt();
}

void CodeCombo::showPopup()
{
    m_indexBeforeInput = currentIndex();
    Combo::showPopup();
}

void CodeCombo::keyPressEvent(QKeyEvent* event)
{
    m_indexBeforeInput = currentIndex();
    Combo::keyPressEvent(event);
}

void CodeCombo::wheelEvent(QWheelEvent* event)
{
    m_indexBeforeInput = currentIndex();
    Combo::wheelEvent(event);
}

void CodeCombo::reportChoice(int index)
{
    // Qt also reports the choice of the item that was already current; that is no edit. The
    // exchange empties the note, so an old index cannot affect a later choice.
    if (std::exchange(m_indexBeforeInput, std::nullopt) != index)
        emit valueEdited(value());
}
