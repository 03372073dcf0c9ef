#pragma once

#include "widgets/Controls.h"
#include "widgets/PeriodPicker.h"
#include "widgets/grid/CodeTable.h"
#include "widgets/grid/GridOptions.h"

// What the pages and popups of the staff window have in common.

namespace staff {

/// For a grid that the user can neither sort nor rearrange.
inline constexpr GridOptions FixedGrid{.sortable = false, .movableColumns = false};

CodeCombo* makeChoice(const QString& name, const CodeTable& codes);

/// Its dates are picked from the calendar and cannot be typed.
PeriodPicker* makeCalendarPeriod(const QString& fromName, const QString& toName);

QPushButton* makeSaveButton(const QString& name, const QString& caption = "저장");

/// "닫기", which closes the window that it stands in.
QPushButton* makeCloseButton(const QString& name);

/// Shows a text that was read, whole, though it may be longer than the user can type into the box.
void showWhole(TextEdit* edit, const QString& text);

/// Shows an information box. False when the window was destroyed under it and must not be touched any more.
[[nodiscard]] bool tellAndStay(const QObject* window, const QString& message);

} // namespace staff
