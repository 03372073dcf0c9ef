#pragma once

#include "widgets/Combo.h"

/// A drop-down list of check boxes that stays open while they are ticked. Closed, it shows the ticked items.
class CheckCombo : public Combo {
    Q_OBJECT

public:
    explicit CheckCombo(QWidget* parent = nullptr);

    void addItem(const QString& text, const QString& shortText = {}, bool checked = false);
    QString itemShortText(int index) const;

    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    void setAllChecked(bool checked);
    QList<int> checkedIndexes() const;

    /// What the closed combo shows: the short texts of the ticked items, or their texts where they have none.
    QString summary() const;

    /// Flips an item as a click on it does.
    void toggle(int index);

    QSize sizeHint() const override;

signals:
    /// The user ticked or unticked an item. Changes made with setChecked() do not emit it.
    void itemToggled(int index, bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
