/*
 * Lists what the riders of a branch delivered in a period. A change of branch or the search button
 * requests the rows; the filter bar then narrows the rows already loaded without another request.
 * Double-clicking or activating a row opens a popup with that rider's deliveries in the same
 * period. The period picker is read anew by the load, the export and the popup.
 */
#include "staff/performance/PerformancePage.h"

#include "core/Guard.h"
#include "core/Rights.h"
#include "core/request/ListLoad.h"
#include "core/text/Times.h"
#include "platform/Clock.h"
#include "session/Export.h"
#include "staff/performance/PPL_DETAIL_GRADEU.h"
#include "staff/performance/Performance.h"
#include "widgets/DisableGuard.h"

namespace staff {

PerformancePage::PerformancePage()
    : CTV_GRADE(makeNamed<RowGrid>("CTV_GRADE", performanceColumns(), FixedGrid))
{
    const QDate today = platform::now().date();
    // Starts with the two days before today, leaving out today itself: on the 10th the period is
    // the 8th to the 9th.
    m_period->setPeriod(today.addDays(-2), today.addDays(-1));

    QPushButton* CBT_EXCEL1 = session::makeExportButton("CBT_EXCEL1");
    QLayout* tools = makeRow({"총판", cbPeopleRecordBR, Gap{}, "기간", m_period, CBT_SEARCH1, Stretch{}, CBT_EXCEL1});
    fill(this, makeColumn({makeCard(makeColumn({tools, m_filters})), grow(makeCard(CTV_GRADE))}));
    // The button is made and connected in any case, and only its visibility depends on the user's
    // rights.
    CBT_EXCEL1->setVisible(CheckAuthGrade(2));

    onClick(CBT_SEARCH1, this, &PerformancePage::proc_Load_Record);
    onClick(CBT_EXCEL1, this, &PerformancePage::exportList);
    connectGuarded(cbPeopleRecordBR, &CodeCombo::valueEdited, this, "proc_Load_Record",
                   &PerformancePage::proc_Load_Record);
    // The filter bar calls the same function that ends a load, so both apply the filter in one
    // way.
    connectGuarded(m_filters, &FilterBar::changed, this, "proc_Record_Filter", &PerformancePage::proc_Record_Filter);
    connectGuarded(CTV_GRADE, &GridView::cellDoubleClicked, this, "CTV_GRADEDblClick", &PerformancePage::openDetail);
    connectGuarded(CTV_GRADE, &GridView::recordActivated, this, "CTV_GRADEDblClick", &PerformancePage::openDetail);
}

void PerformancePage::proc_Load_Record()
{
    const DisableGuard busy(CBT_SEARCH1);
    const Request request = performanceRequest(cbPeopleRecordBR->storeCode(), m_period->from(), m_period->to());
    // Without an answer the rows and the filter stay as they were.
    if (LoadedRows loaded = loadRows(request, OnNoReply::Tell); loaded.answered()) {
        CTV_GRADE->setRecords(performanceLayout().wholeRows(request.id, loaded.rows));
        // The bar may already hold a filter from the list before, and the new rows have to agree
        // with it.
        proc_Record_Filter();
    }
}

void PerformancePage::proc_Record_Filter()
{
    CTV_GRADE->setFilter(m_filters->filter());
}

void PerformancePage::exportList()
{
    session::exportAndOpen(*CTV_GRADE,
                           "배송원실적_" + formatDate(m_period->from()) + "_" + formatDate(m_period->to()) + ".xlsx");
}

void PerformancePage::openDetail()
{
    const Row* rider = CTV_GRADE->focusedRecord();
    // Activation can come without a focused row, and then there is no rider to open.
    if (!rider)
        return;
    // Made on first use and kept for the next rider. The page is its parent and deletes it.
    if (!FRM_PPL_DETAIL_GRADE)
        FRM_PPL_DETAIL_GRADE = new TFRM_PPL_DETAIL_GRADE(this);
    // The page's period may be longer than the popup's limit of seven days. The popup then opens
    // with an empty list, and the user can shorten the period there.
    FRM_PPL_DETAIL_GRADE->openFor(rider->value(PerformanceField::Code), rider->value(PerformanceField::Name),
                                  m_period->from(), m_period->to());
}

} // namespace staff
