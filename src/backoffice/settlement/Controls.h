#pragma once

// The controls and captions that the settlement tabs have in common.

#include "backoffice/settlement/Requests.h"
#include "widgets/Controls.h"
#include "widgets/PeriodPicker.h"

namespace settlement {

/// What the user's own organisation is called: "제휴본사명" or "총판명".
QString ownNameCaption();

/// What an item of the organisation combo is called.
QString organisationCaption();

/// The head offices and branches whose accounts the user may see.
CodeCombo* makeOrganisationCombo(const QString& name);

/// Starts on the last seven days.
PeriodPicker* makeWeekPicker(const QString& fromName, const QString& toName);
Period periodOf(const PeriodPicker& picker);

/// Tells the operator when the period is longer than a month or ends before it starts.
bool checkMonthPeriod(Period period);

TextEdit* makeDisplay(const QString& name, const QString& text = {});
TextEdit* makeMaskedDisplay(const QString& name);
TextEdit* makePinEdit(const QString& name);
TextEdit* makeMaskedAmountEdit(const QString& name);

inline const QString UnknownOrganisationText = "제휴본사/총판 정보가 부정확합니다";

} // namespace settlement
