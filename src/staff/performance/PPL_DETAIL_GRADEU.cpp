/*
 * Shows one rider's deliveries in a popup that can be opened again and again for different riders.
 * openFor stores the rider, fills in the heading and the period, and starts a load; the search
 * button runs the same load with the period as the user has since set it. The export takes its
 * file name from the heading and the period.
 */
#include "staff/performance/PPL_DETAIL_GRADEU.h"

#include "core/Guard.h"
#include "core/request/ListLoad.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"
#include "session/Export.h"
#include "session/PeriodLimits.h"
#include "staff/performance/Performance.h"
#include "widgets/DisableGuard.h"

using namespace staff;

TFRM_PPL_DETAIL_GRADE::TFRM_PPL_DETAIL_GRADE(QWidget* parent)
    : Popup("배송원 상세실적", parent, Centre::OnScreen)
    , CGTV_DETAIL_GRADE_VIEW(makeNamed<RowGrid>("CGTV_DETAIL_GRADE_VIEW", deliveryColumns()))
{
    setObjectName("FRM_PPL_DETAIL_GRADE");
    QPushButton* exportButton = session::makeExportButton("CBT_DGRADE_EXCEL");
    setContent(makeColumn({makeRow({CLB_WK_NAME, Gap{}, "기간", m_period, CBT_DGRADE, Stretch{}, exportButton}),
                           grow(CGTV_DETAIL_GRADE_VIEW)}),
               {makeCloseButton("CBT_GRADE_CLOSE")}, Spacing);
    resize(1190, 600);

    onClick(CBT_DGRADE, this, &TFRM_PPL_DETAIL_GRADE::proc_Load);
    onClick(exportButton, this, &TFRM_PPL_DETAIL_GRADE::exportList);
}

void TFRM_PPL_DETAIL_GRADE::openFor(const QString& riderCode, const QString& riderName, QDate from, QDate to)
{
    m_riderCode = riderCode;
    CLB_WK_NAME->setText(riderName);
    m_period->setPeriod(from, to);
    // The popup is reused, and proc_Load may return without setting any records. Without this the
    // deliveries of the rider before would stand under the new name.
    CGTV_DETAIL_GRADE_VIEW->clear();
    popUp();
    proc_Load();
}

void TFRM_PPL_DETAIL_GRADE::proc_Load()
{
    // A period that fails the check sends no request and leaves the grid as it is.
    if (!session::checkDays(m_period->from(), m_period->to(), 7, "검색기간은 시작일로부터 최대 7일입니다."))
        return;
    // Holds until the function returns, by the early return as well.
    const DisableGuard busy(CBT_DGRADE);
    const Request request = deliveriesRequest(m_riderCode, m_period->from(), m_period->to());
    LoadedRows loaded = loadRows(request, OnNoReply::Tell);
    if (!loaded.answered())
        return;
    Rows rows = deliveryLayout().wholeRows(request.id, loaded.rows);
    // Numbered after wholeRows, so the numbers run on without a gap over the rows shown: three
    // rows get 1, 2 and 3.
    for (int position = 0; Row & row : rows)
        row = row.with(DeliveryField::Position, QString::number(++position));
    CGTV_DETAIL_GRADE_VIEW->setRecords(std::move(rows));
}

void TFRM_PPL_DETAIL_GRADE::exportList()
{
    // The rider's name is the one part that comes from data, so it is cleaned of what a file name
    // cannot hold.
    const QStringList parts{CleanFileName(CLB_WK_NAME->text()), formatDate(m_period->from()),
                            formatDate(m_period->to()), "배송원상세실적.xlsx"};
    session::exportAndOpen(*CGTV_DETAIL_GRADE_VIEW, parts.join(u'_'));
}
