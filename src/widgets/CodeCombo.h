#pragma once

#include "widgets/Combo.h"

#include <optional>

/// A drop-down list whose items have a value, a shown text and a tag. It can hold a value that is not in its list,
/// so that a record with an unknown code is saved back unchanged; it then shows nothing.
class CodeCombo : public Combo {
    Q_OBJECT

public:
    explicit CodeCombo(QWidget* parent = nullptr);

    /// Appends an item. The first one becomes selected, unless the combo holds another value.
    void addCode(const QString& value, const QString& text, int tag = 0);

    /// Removes the items and the value.
    void clear();

    QString value() const;
    void setValue(const QString& value);
    bool hasValue(const QString& value) const { return indexOfValue(value) >= 0; }

    /// The tag of the selected item, 0 when there is none.
    int tag() const { return itemTag(currentIndex()); }

    int indexOfValue(const QString& value) const;
    QString itemValue(int index) const;
    int itemTag(int index) const;

    void showPopup() override;

signals:
    /// The user chose another item. Changes made in code do not emit it.
    void valueEdited(const QString& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void reportChoice(int index);

    QString m_unlistedValue;
    std::optional<int> m_indexBeforeInput;
};
