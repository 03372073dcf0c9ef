/*
 * Sets the period for a search of past orders, by preset or by hand. The presets and the reset in
 * checkLength() go through setDaysBack(), counted from the clock's date, while the first period
 * counts from workDate(). Nothing here calls checkLength(), so a caller has to ask it before
 * searching.
 */
#include "orderboard/past/PastPeriod.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/text/Times.h"
#include "platform/Clock.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QMenu>

namespace board {
namespace {

constexpr int LongestPeriodDays = 31;

/// In days before today. One without days leaves the dates as they are.
struct Preset {
    const char* caption;
    int first = 0;
    // Defaults to the same day, so {"어제", 1} runs from 1 to 1, while {"최근보름", 16, 1} runs from 16
    // days ago to yesterday.
    int last = first;
};

constexpr Preset Presets[] = {{"어제", 1},          {"2일전", 2},        {"3일전", 3},        {"4일전", 4},
                              {"5일전", 5},         {"6일전", 6},        {"7일전", 7},        {"10일전", 10},
                              {"최근일주일", 8, 1}, {"최근보름", 16, 1}, {"최근한달", 31, 1}, {"사용자조회"}};

QDate daysBack(int days)
{
    return platform::now().date().addDays(-days);
}

} // namespace

PastPeriod::PastPeriod()
    : CLB_DAYTERM(makeButton("CLB_DAYTERM", "어제", Look::Normal, "calendar3"))
{
    fill(this, makeRow({"기간", m_dates, withWidth(CLB_DAYTERM, 110)}));
    m_dates->setPeriod(workDate().addDays(-1), workDate().addDays(-1));

    auto* PPM_DATE = makeNamed<QMenu>("PPM_DATE", this);
    for (const Preset& preset : Presets) {
        connectGuarded(PPM_DATE->addAction(preset.caption), &QAction::triggered, this, "PPM_DATEClick", [=, this] {
            // 사용자조회 has 0 here, so only the caption changes and the signal goes out.
            if (preset.first > 0)
                setDaysBack(preset.first, preset.last);
            CLB_DAYTERM->setText(preset.caption);
            // Comes after the dates are set, so a listener reads the new period.
            emit presetChosen();
        });
    }
    onClick(CLB_DAYTERM, this, [=, this] { PPM_DATE->popup(CLB_DAYTERM->mapToGlobal(QPoint(0, ControlHeight))); });
    connect(m_dates->toEdit(), &DateEdit::editingFinished, this, &PastPeriod::CDE_TOExit);
}

bool PastPeriod::checkLength()
{
    // A reversed period counts negative: from the 20th to the 5th is -15, taken as 15.
    if (std::abs(from().daysTo(to())) <= LongestPeriodDays)
        return true;
    setDaysBack(1, 1);
    ShowMsgBox("조회 기간은 최대가 한달(31일) 입니다.\r\n조회 기간을 수정하세요");
    return false;
}

void PastPeriod::setDaysBack(int first, int last)
{
    m_dates->setPeriod(daysBack(first), daysBack(last));
}

void PastPeriod::CDE_TOExit()
{
    if (to() >= workDate())
        m_dates->toEdit()->setDate(daysBack(1));
}

} // namespace board
