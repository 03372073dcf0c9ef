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

    /// What the closed combo shows: the short texts of the ticked items, or their texts where they have none, joined
    /// by the delimiter (", " unless another is set).
    QString summary() const;
    void setDelimiter(const QString& delimiter);

    /// The summary as the closed combo paints it: cut with an ellipsis where it is wider than its room. The box then
    /// shows the whole summary as its tooltip.
    QString shownSummary() const;
    /// The room the closed combo paints its summary in.
    QRect summaryRoom() const;

    /// Flips an item as a click on it does.
    void toggle(int index);

    QSize sizeHint() const override;

signals:
    /// The user ticked or unticked an item. Changes made with setChecked() do not emit it.
    void itemToggled(int index, bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showSummary();

    QString m_delimiter = ", ";
};
