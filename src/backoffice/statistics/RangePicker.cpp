/*
 * Offers a day range and a month range side by side, shows the one the radio buttons select, and
 * writes it into a query. readInto fills the query first and judges the range afterwards, so a
 * caller must drop the query when it returns false. The view's month limit applies to month ranges
 * alone; day ranges go through checkOneMonth.
 */
#include "backoffice/statistics/RangePicker.h"

#include "backoffice/statistics/MonthEdit.h"
#include "core/MessageBox.h"
#include "core/text/Times.h"
#include "platform/Clock.h"
#include "session/PeriodLimits.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/PeriodPicker.h"

namespace statistics {

RangePicker::RangePicker(const QString& viewName, int monthLimit)
    : m_monthLimit(monthLimit)
    , m_byDay(makeRadio("rdo" + viewName + "Day", "일구간", Qt::Checked))
    , m_days(new PeriodPicker("ed" + viewName + "DayStart", "ed" + viewName + "DayEnd"))
    , m_firstMonth(makeNamed<MonthEdit>("ed" + viewName + "MonthStart"))
    , m_lastMonth(makeNamed<MonthEdit>("ed" + viewName + "MonthEnd"))
{
    const QDate today = platform::now().date();
    // From the first of this month to today: on the 17th, 1 - 17 moves back 16 days, to the 1st.
    m_days->setPeriod(today.addDays(1 - today.day()), today);

    QWidget* months = makePanel({}, makeRow({m_firstMonth, "~", m_lastMonth}, Spacing / 2));
    fill(this, makeRow({m_byDay, makeRadio("rdo" + viewName + "Month", "월구간"), m_days, months}));
    // Matches the day button, which starts checked; toggled fires only on a later change.
    months->hide();

    connect(m_byDay, &QRadioButton::toggled, this, [this, months](bool byDay) {
        m_days->setVisible(byDay);
        months->setHidden(byDay);
    });
}

bool RangePicker::readInto(Query& query) const
{
    if (m_byDay->isChecked()) {
        query.unit = Query::Unit::Day;
        query.start = formatDate(m_days->from());
        query.end = formatDate(m_days->to());
        return session::checkOneMonth(m_days->from(), m_days->to());
    }
    query.unit = Query::Unit::Month;
    // Drops the day, so May 2024 is sent as "202405".
    query.start = formatDate(m_firstMonth->month()).left(6);
    query.end = formatDate(m_lastMonth->month()).left(6);
    return checkMonths();
}

bool RangePicker::checkMonths() const
{
    // Missing text is told apart from wrong text: "2024-" counts as not filled, while "2024-13" is
    // long enough and fails as an invalid month. Only two valid months reach the limit check.
    if (!m_firstMonth->isFilled()) {
        ShowMsgBox("조회기간 시작 범위가 없습니다.");
    } else if (!m_lastMonth->isFilled()) {
        ShowMsgBox("조회기간 종료 범위가 없습니다.");
    } else if (!m_firstMonth->month().isValid() || !m_lastMonth->month().isValid()) {
        ShowMsgBox("조회기간을 잘못 입력 하셨습니다.");
        m_firstMonth->setFocus();
    } else {
        return session::checkCalendarMonths(m_firstMonth->month(), m_lastMonth->month(), m_monthLimit);
    }
    return false;
}

} // namespace statistics
