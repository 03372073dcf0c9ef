/*
 * Builds the small controls that the staff pages and popups share, and handles two delicate
 * moments: showing a text longer than its box lets the user type, and going on after a message
 * box.
 */
#include "staff/common/Controls.h"

#include "core/MessageBox.h"

#include <QPointer>

namespace staff {

CodeCombo* makeChoice(const QString& name, const CodeTable& codes)
{
    CodeCombo* combo = makeCodeCombo(name);
    for (const CodeTable::Entry& entry : codes.entries())
        combo->addCode(entry.code, entry.name);
    return combo;
}

PeriodPicker* makeCalendarPeriod(const QString& fromName, const QString& toName)
{
    auto* period = new PeriodPicker(fromName, toName);
    period->fromEdit()->refuseTyping();
    period->toEdit()->refuseTyping();
    return period;
}

QPushButton* makeSaveButton(const QString& name, const QString& caption)
{
    return makeButton(name, caption, Look::Primary, "check-lg");
}

QPushButton* makeCloseButton(const QString& name)
{
    QPushButton* button = makeButton(name, "닫기");
    QObject::connect(button, &QPushButton::clicked, button, [button] { button->window()->close(); });
    return button;
}

void showWhole(TextEdit* edit, const QString& text)
{
    // A line edit would cut the text to its limit, and a save would then send the cut text.
    static constexpr char TypingLimit[] = "typingLimit";
    // The limit is stored on the first call, before it is ever raised, so that a long text widens
    // the box only for itself. With a limit of 20, a text of 35 characters sets 35, and a
    // following text of 5 sets 20 again.
    if (!edit->property(TypingLimit).isValid())
        edit->setProperty(TypingLimit, edit->maxLength());
    edit->setMaxLength(std::max<int>(edit->property(TypingLimit).toInt(), text.size()));
    edit->setText(text);
}

bool tellAndStay(const QObject* window, const QString& message)
{
    // Becomes null if the window is deleted while the message is shown, which makes the result
    // false.
    const QPointer alive(window);
    ShowMsgBox(message);
    return alive;
}

} // namespace staff
