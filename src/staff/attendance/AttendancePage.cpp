/*
 * Runs the attendance tab: the riders of a store and month are loaded into the sheet, filtered and
 * summed, and a double click on a day opens its editor. Loading and saving both end in
 * proc_Att_Filter, which keeps the shown riders and the total in the heading in step. The month in
 * the combos can differ from that of the sheet, for example after a failed load, so work on loaded
 * records uses the sheet's own month.
 */
#include "staff/attendance/AttendancePage.h"

#include "core/Guard.h"
#include "platform/Clock.h"
#include "session/Export.h"
#include "staff/attendance/PPL_ATTEND_DETAILU.h"
#include "widgets/DisableGuard.h"

namespace staff {

AttendancePage::AttendancePage()
{
    // The combos must be filled before chosenMonth reads them. The sheet starts with the month's
    // headings and no riders.
    fillMonthChoices();
    TCG_COMMUTE_BV->showMonth(chosenMonth(), {});

    QPushButton* CBT_EXCEL2 = session::makeExportButton("CBT_EXCEL2");
    QLayout* tools = makeRow({"총판", cbPeopleAttendBR, Gap{}, "해당월", CICB_COMMUTE_YEAR, CICB_COMMUTE_MONTH,
                              CBT_SEARCH2, Stretch{}, CBT_EXCEL2});
    fill(this, makeColumn({makeCard(makeColumn({tools, m_filters})), grow(makeCard(TCG_COMMUTE_BV))}));

    onClick(CBT_SEARCH2, this, &AttendancePage::proc_Load_Att);
    onClick(CBT_EXCEL2, this, &AttendancePage::exportSheet);
    for (CodeCombo* combo : {CICB_COMMUTE_YEAR, CICB_COMMUTE_MONTH})
        connectGuarded(combo, &CodeCombo::valueEdited, this, "proc_Att_Month", &AttendancePage::proc_Att_Month);
    connectGuarded(cbPeopleAttendBR, &CodeCombo::valueEdited, this, "proc_Load_Att", &AttendancePage::proc_Load_Att);
    connectGuarded(m_filters, &FilterBar::changed, this, "proc_Att_Filter", &AttendancePage::proc_Att_Filter);
    connectGuarded(TCG_COMMUTE_BV, &GridView::cellDoubleClicked, this, "TCG_COMMUTE_BVCellDblClick",
                   &AttendancePage::TCG_COMMUTE_BVCellDblClick);
}

void AttendancePage::fillMonthChoices()
{
    constexpr int FirstYear = 2017;
    const QDate today = platform::now().date();
    for (int year = FirstYear; year <= today.year(); ++year)
        CICB_COMMUTE_YEAR->addCode(QString::number(year), QString("%1년").arg(year));
    for (int month = 1; month <= 12; ++month)
        CICB_COMMUTE_MONTH->addCode(QString::asprintf("%02d", month), QString("%1월").arg(month));
    // Both values have to match the codes added above, so March is "03" and not "3".
    CICB_COMMUTE_YEAR->setValue(today.toString("yyyy"));
    CICB_COMMUTE_MONTH->setValue(today.toString("MM"));
}

QDate AttendancePage::chosenMonth() const
{
    return {CICB_COMMUTE_YEAR->value().toInt(), CICB_COMMUTE_MONTH->value().toInt(), 1};
}

void AttendancePage::proc_Att_Month()
{
    // Riders that are shown keep their own month until the new one has arrived.
    if (TCG_COMMUTE_BV->recordCount() == 0)
        TCG_COMMUTE_BV->showMonth(chosenMonth(), {});
    proc_Load_Att();
}

void AttendancePage::proc_Load_Att()
{
    const DisableGuard busy(CBT_SEARCH2);
    // Read once, so that the request and the headings agree. Without a reply the sheet keeps its
    // riders and its month.
    const QDate month = chosenMonth();
    if (auto riders = loadAttendance(cbPeopleAttendBR->storeCode(), month)) {
        TCG_COMMUTE_BV->showMonth(month, std::move(*riders));
        proc_Att_Filter();
    }
}

void AttendancePage::proc_Att_Filter()
{
    TCG_COMMUTE_BV->setFilter(m_filters->filter());
    // Adds up the riders shown, so the filter has to be set before.
    TCG_COMMUTE_BV->proc_Att_Sum();
}

void AttendancePage::exportSheet()
{
    session::exportAndOpen(*TCG_COMMUTE_BV, "배송원출근표_" + TCG_COMMUTE_BV->month().toString("yyyyMM") + ".xlsx");
}

void AttendancePage::TCG_COMMUTE_BVCellDblClick(const GridCell& cell)
{
    const QDate date = TCG_COMMUTE_BV->dateOf(cell.column);
    // Columns beside the days, such as the name or the total, have no date.
    if (!date.isValid())
        return;
    if (!FRM_PPL_ATTEND) {
        FRM_PPL_ATTEND = new TFRM_PPL_ATTEND(this);
        // Connected once, together with the window; connecting at each opening would apply one
        // save several times.
        connect(FRM_PPL_ATTEND, &TFRM_PPL_ATTEND::saved, this, &AttendancePage::proc_Modify_Att);
    }
    FRM_PPL_ATTEND->openFor(TCG_COMMUTE_BV->record(cell.record), date);
}

void AttendancePage::proc_Modify_Att(const ConfirmedDay& confirmed)
{
    // The sheet may have been reloaded since the editor was opened.
    const int rider = TCG_COMMUTE_BV->indexOf(confirmed.sCode);
    // The date is moved back to the first of its month for the comparison: the 15th plus (1 - 15)
    // days is the 1st. A rider or month that has left the sheet needs no update here, as the
    // server already has the day.
    if (rider < 0 || confirmed.date.addDays(1 - confirmed.date.day()) != TCG_COMMUTE_BV->month())
        return;
    TCG_COMMUTE_BV->modify(rider, [&](TAttData& data) {
        WorkDay& day = data.day(confirmed.date.day());
        day.sFixMin = QString::number(confirmed.minutes);
        day.sFixPay = confirmed.pay;
        day.sMsg = confirmed.memo;
    });
    proc_Att_Filter();
}

} // namespace staff
