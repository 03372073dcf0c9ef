/*
 * Lets the operator type a month or pick it from a popup. The text is the sole state: month()
 * parses it afresh on each call, and both the constructor and the picker write it through
 * setMonth.
 */
#include "backoffice/statistics/MonthEdit.h"

#include "platform/Clock.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

#include <QAction>
#include <QRegularExpressionValidator>

namespace statistics {

MonthEdit::MonthEdit()
{
    setFixedWidth(104);
    // Lets unfinished input such as "2024-" stand while typing, so a reader must still check
    // isFilled() and month().
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"(\d{0,4}-?\d{0,2})"), this));
    setMonth(platform::now().date());

    QAction* pick = addAction(Theme::icon("calendar3", Theme::Color::MutedText), TrailingPosition);
    pick->setObjectName("pickMonth");
    pick->setShortcut(Qt::Key_F4);
    pick->setShortcutContext(Qt::WidgetShortcut);
    connect(pick, &QAction::triggered, this, &MonthEdit::openPicker);
}

bool MonthEdit::isFilled() const
{
    // Length alone: "202405" passes with six characters, yet month() is invalid for want of the
    // hyphen.
    return text().size() == 6 || text().size() == 7;
}

QDate MonthEdit::month() const
{
    return QDate::fromString(text(), "yyyy-M");
}

void MonthEdit::openPicker()
{
    // An invalid date has month 0, which would index the button list at -1 below.
    if (!month().isValid())
        setMonth(platform::now().date());

    QSpinBox* year = makeSpinBox("edPickerYear", 1000, 9999);
    year->setGroupSeparatorShown(false);
    year->setValue(month().year());
    QPushButton* today = makeButton("btnPickerToday", "Today", Look::Quiet);

    QList<QAbstractButton*> months;
    for (int number = 1; number <= 12; ++number)
        months << makeToggle(QString::asprintf("btnPickerMonth%02d", number), QString("%1 월").arg(number));
    months[month().month() - 1]->setChecked(true);

    QFrame* picker = makePanel(
        "pnlPickerYearMonth",
        makeColumn({makeRow({year, Stretch{}, today}), makeTiles(4, {months.begin(), months.end()})}), Look::Card);
    // As a popup the panel is a window of its own, so it is placed in global coordinates further
    // down.
    picker->setParent(this, Qt::Popup);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(today, &QPushButton::clicked, picker, &QWidget::close);
    // The year is read when a month is clicked, so changing the year alone leaves the text as it
    // was. Ids count from 0, hence index + 1.
    connect(new ToggleGroup(picker, months), &QButtonGroup::idClicked, this, [this, picker, year](int index) {
        setMonth(QDate(year->value(), index + 1, 1));
        picker->close();
    });

    picker->move(mapToGlobal(rect().bottomLeft()));
    picker->show();
    year->setFocus();
}

void MonthEdit::setMonth(QDate month)
{
    setText(month.toString("yyyy-MM"));
}

} // namespace statistics
