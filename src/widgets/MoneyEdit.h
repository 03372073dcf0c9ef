#pragma once

#include <QLineEdit>

/// A field for a whole amount, right-aligned, that sets its thousands separators while the user types.
class MoneyEdit : public QLineEdit {
    Q_OBJECT

public:
    struct Options {
        int maxDigits = 12; ///< limits typing only
        bool allowNegative = false;
        bool readOnly = false;
    };

    explicit MoneyEdit(const Options& options, QWidget* parent = nullptr);

    /// The amount; 0 while the field is empty.
    qint64 value() const;
    void setValue(qint64 value);

    QSize sizeHint() const override;

signals:
    void valueChanged(qint64 value);

    /// The user changed the amount. Changes made in code do not emit it.
    void valueEdited(qint64 value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
