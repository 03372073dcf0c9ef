#pragma once

#include <QLineEdit>

/// A field for an amount, right-aligned, that sets its thousands separators while the user types.
///
/// A field for whole won refuses a typed point, and with it the digits typed right after it: "5000.5" stays 5,000,
/// never 50,005. A field with decimals keeps what is typed after the point, up to their number, and refuses a second
/// point as a field of whole won refuses the first.
class MoneyEdit : public QLineEdit {
    Q_OBJECT

public:
    struct Options {
        int maxDigits = 12; ///< before the point; limits typing only
        /// Characters of the amount as typed, without separators, its point and fraction included; 0 for no limit.
        /// Limits typing only.
        int maxLength = 0;
        bool allowNegative = false;
        bool readOnly = false;
        int decimals = 0; ///< digits that may follow the point; 0 for whole won
    };

    explicit MoneyEdit(const Options& options, QWidget* parent = nullptr);

    /// The amount, rounded to whole won with halves to even; 0 while the field is empty.
    qint64 value() const;
    void setValue(qint64 value);

    /// The amount with its fraction.
    double amount() const;
    /// Shows the amount rounded to the field's decimals.
    void setAmount(double amount);

    QSize sizeHint() const override;

signals:
    void valueChanged(qint64 value);

    /// The user changed the amount. Changes made in code do not emit it.
    void valueEdited(qint64 value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// Whether a point typed now, at the cursor or over the selection, makes an amount that the field takes.
    bool takesPoint() const;

    Options m_options;
};
