#include "intake/goods/popup/AmountKeypad.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "widgets/FractionRefusal.h"

#include <QKeyEvent>

namespace intake {
namespace {

constexpr qint64 LargestValue = 1'000'000;
constexpr QSize KeySize(76, 52);
const QString ClearKey = "CLS";

} // namespace

AmountKeypad::AmountKeypad(QWidget* host)
    : FloatingPanel("pnlKeyInput", host)
{
    setFocusPolicy(Qt::StrongFocus);
    // Typed on the keyboard, "5000.5" stays 5000.
    FractionRefusal::install(this);
    setLook(edtKeyEditValue, Look::Figure);
    edtKeyEditValue->setFocusPolicy(Qt::NoFocus);

    LayoutItems keys;
    for (const QString key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "00"})
        keys.append(makeKey("btnKey" + key, key));
    keys.append(makeKey("cxButton20", ClearKey));

    QPushButton* btnKeyInputValue = makeButton("btnKeyInputValue", "입력", Look::Primary);
    QPushButton* btnKeyCancel = makeButton("btnKeyCancel", "취소");
    fill(this,
         makeColumn({lbKeyTitle, edtKeyEditValue, makeTiles(3, keys), makeTiles(2, {btnKeyInputValue, btnKeyCancel})}),
         2 * Spacing);
    onClick(btnKeyInputValue, this, &AmountKeypad::enterValue);
    onClick(btnKeyCancel, this, &QWidget::hide);
}

QPushButton* AmountKeypad::makeKey(const QString& name, const QString& key)
{
    QPushButton* button = makeButton(name, key);
    button->setFixedSize(KeySize);
    button->setFocusPolicy(Qt::NoFocus);
    onClick(button, this, [this, key] { pressKey(key); });
    return button;
}

void AmountKeypad::proc_SetKeyInput(const QString& title, qint64 value, Taker take, const QWidget* anchor)
{
    m_take = std::move(take);
    FB_KEY_FIRST_INPUT = true;
    lbKeyTitle->setText(title);
    edtKeyEditValue->setValue(value);
    showAt(anchor);
    setFocus();
}

void AmountKeypad::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        pressKey(QString::number(key - Qt::Key_0));
    else if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        pressKey(ClearKey);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        guarded("btnKeyInputValueClick", [this] { enterValue(); });
    else if (key == Qt::Key_Escape)
        hide();
    else
        FloatingPanel::keyPressEvent(event);
}

void AmountKeypad::pressKey(const QString& key)
{
    const qint64 before = std::exchange(FB_KEY_FIRST_INPUT, false) ? 0 : edtKeyEditValue->value();
    const qint64 value = key == ClearKey ? 0 : (QString::number(before) + key).toLongLong();
    edtKeyEditValue->setValue(std::min(value, LargestValue));
}

void AmountKeypad::enterValue()
{
    const QString refusal = m_take(edtKeyEditValue->value());
    if (refusal.isEmpty())
        hide();
    else
        ShowMsgBox(refusal);
}

} // namespace intake
