#pragma once

#include "widgets/Controls.h"
#include "widgets/FloatingPanel.h"

#include <functional>

namespace intake {

/// The popup's keypad for a price, a quantity or an amount.
class AmountKeypad : public FloatingPanel {
    Q_OBJECT

public:
    /// Stores the value and returns nothing, or returns why it is refused.
    using Taker = std::function<QString(qint64 value)>;

    explicit AmountKeypad(QWidget* host);

    /// Opens the keypad at the anchor. The first key replaces the value.
    void proc_SetKeyInput(const QString& title, qint64 value, Taker take, const QWidget* anchor);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* makeKey(const QString& name, const QString& key);
    void pressKey(const QString& key);
    void enterValue();

    Taker m_take;
    bool FB_KEY_FIRST_INPUT = true;
    QLabel* lbKeyTitle = makeLabel("lbKeyTitle", {}, Look::Heading);
    MoneyEdit* edtKeyEditValue = makeMoneyEdit("edtKeyEditValue", {.readOnly = true});
};

} // namespace intake
