/*
 * Makes the captions, input controls and period checks that the settlement tabs share. Captions
 * and the organisation combo depend on the user who is logged in, so they are worked out when a
 * tab is built.
 */
#include "backoffice/settlement/Controls.h"

#include "core/fillers/ComboFillers.h"
#include "core/records/User.h"
#include "core/text/Language.h"
#include "platform/Clock.h"
#include "session/PeriodLimits.h"
#include "widgets/EventHook.h"
#include "widgets/Layouts.h"

namespace settlement {

QString ownNameCaption()
{
    // A user who is neither branch nor head office gets the head office caption too.
    return Holder::ofUser() == Holder::Branch ? LAN_BR_NAME : LAN_HD_NAME;
}

QString organisationCaption()
{
    return Holder::ofUser() == Holder::HeadOffice ? LAN_HD + "/" + LAN_LV_BR : ownNameCaption();
}

CodeCombo* makeOrganisationCombo(const QString& name)
{
    CodeCombo* combo = withWidth(makeCodeCombo(name), 220);
    FillHdBranchCombo(combo, USER_INFO.userType(), WithAll::No);
    return combo;
}

PeriodPicker* makeWeekPicker(const QString& fromName, const QString& toName)
{
    const QDate today = platform::now().date();
    auto* picker = new PeriodPicker(fromName, toName);
    // Both ends count, so six days back makes seven: on the 10th the period runs from the 4th to
    // the 10th.
    picker->setPeriod(today.addDays(-6), today);
    return picker;
}

Period periodOf(const PeriodPicker& picker)
{
    return {picker.from(), picker.to()};
}

bool checkMonthPeriod(Period period)
{
    // The order of the dates is checked only once the length has passed.
    return session::checkOneMonth(period.from, period.to) && session::checkPeriodOrder(period.from, period.to);
}

TextEdit* makeDisplay(const QString& name, const QString& text)
{
    TextEdit* edit = makeEdit(name, {.readOnly = true});
    // The Tab key skips the field, but a click still focuses it, so that its text can be selected
    // and copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setText(text);
    return edit;
}

TextEdit* makeMaskedDisplay(const QString& name)
{
    TextEdit* edit = makeDisplay(name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

TextEdit* makePinEdit(const QString& name)
{
    return makePasswordEdit(name, {.maxLength = 15, .digitsOnly = true});
}

TextEdit* makeMaskedAmountEdit(const QString& name)
{
    TextEdit* edit = makePasswordEdit(name, {.maxLength = 50});
    // Digits typed in front of the masked "0" would make the amount ten times too large, unseen.
    onEvent(edit, QEvent::MouseButtonRelease, [edit] {
        if (edit->text() == u"0")
            edit->selectAll();
    });
    return edit;
}

} // namespace settlement
