/*
 * Two grids side by side, where the left one chooses what the right one shows. Picking a branch or
 * pressing search fills the left grid with the branch's riders. Clicking or activating a rider
 * then requests that rider's restrictions and fills the right grid with a row for each store. The
 * loaders take no arguments: they read the branch from the combo and the rider from the focused
 * row.
 */
#include "staff/limits/LimitsPage.h"

#include "core/request/RowLayout.h"
#include "core/ufunc.h"
#include "staff/limits/LimitsRequests.h"
#include "staff/riders/Riders.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace staff {
namespace {

RowGrid::Columns riderColumns()
{
    return {
        {{.name = "WLW_WK_NAME", .caption = "배송원명", .stretch = true}, RowField{RiderField::Name}},
        {{.name = "WLW_WK_CODE", .caption = "배송원코드", .alignment = Qt::AlignHCenter}, RowField{RiderField::Code}},
        {{.name = "WLW_WK_DVRY_TYPE_NAME", .caption = "배송그룹", .width = 120, .stretch = true},
         RowField{RiderField::DeductionGroup}},
    };
}

RowGrid::Columns limitColumns()
{
    using enum ColumnKind;
    // The reply carries the level as a code and the grid shows its caption, so "2" appears as
    // "제한변경".
    const CodeTable levels{{"0", "없음"}, {"1", "경고변경"}, {"2", "제한변경"}};
    const auto count = [](LimitField field) { return [field](const Row& row) { return row.toInt(field, 1); }; };
    return {
        {{.name = "WLS_ST_NAME", .caption = "가맹점명", .width = 160, .stretch = true},
         RowField{LimitField::StoreName}},
        {{.name = "WLS_MOD_DATE", .caption = "등록일시", .width = 144}, RowField{LimitField::ChangedAt}},
        {{.name = "WLS_RSTR_STATUS", .caption = "상태", .kind = Code, .codes = levels}, RowField{LimitField::Level}},
        {{.name = "WLS_WARN_CNT", .caption = "경고횟수", .kind = Number}, count(LimitField::Warnings)},
        {{.name = "WLS_RSTS_CNT", .caption = "제한횟수", .kind = Number}, count(LimitField::Restrictions)},
    };
}

} // namespace

LimitsPage::LimitsPage()
    : cxGridWkLimitWKList(makeNamed<RowGrid>("cxGridWkLimitWKList", riderColumns()))
    , cxGridWkLimitWkST(makeNamed<RowGrid>("cxGridWkLimitWkST", limitColumns()))
{
    QPushButton* btnPeopleWkLimitSearch = makeSearchButton("btnPeopleWkLimitSearch");
    fill(this, makeColumn({makeCard(makeRow({"총판", cbPeopleWkLimitBR, btnPeopleWkLimitSearch, Stretch{}})),
                           grow(makeRow({grow(makeCard("배송원", cxGridWkLimitWKList), 2),
                                         grow(makeCard("가맹점별 배차제한", cxGridWkLimitWkST), 3)}))}));
    cxGridWkLimitWKList->setKey([](const Row& rider) { return rider.value(RiderField::Code); });
    cxGridWkLimitWKList->sortBy("WLW_WK_NAME");
    cxGridWkLimitWkST->sortBy("WLS_ST_NAME");

    onClick(btnPeopleWkLimitSearch, this, &LimitsPage::loadRiderList);
    // The names given to connectGuarded on this page are the ids of the requests that the handlers
    // send: this one goes out from loadRiders, the other from limitsRequest.
    connectGuarded(cbPeopleWkLimitBR, &CodeCombo::valueEdited, this, "CS07_01_V02", &LimitsPage::loadRiderList);
    connectGuarded(cxGridWkLimitWKList, &GridView::cellClicked, this, "CS07_36_V01", &LimitsPage::proc_Load_WkLimit);
    connectGuarded(cxGridWkLimitWKList, &GridView::recordActivated, this, "CS07_36_V01",
                   &LimitsPage::proc_Load_WkLimit);
}

void LimitsPage::loadRiderList()
{
    const QString storeCode = cbPeopleWkLimitBR->storeCode();
    // With no branch chosen nothing is sent, and the riders already listed stay.
    if (storeCode.isEmpty())
        return;
    // Only an answered load replaces the riders, so a failure does not empty the list.
    if (LoadedRows loaded = loadRiders(storeCode); loaded.answered())
        cxGridWkLimitWKList->setRecords(std::move(loaded.rows));
}

void LimitsPage::proc_Load_WkLimit()
{
    const Row* rider = cxGridWkLimitWKList->focusedRecord();
    // There may be no focused row, for instance in an empty list.
    if (!rider)
        return;
    const QString code = rider->value(RiderField::Code);
    // Emptied before the request goes out, so that a slow or failed load never leaves one rider's
    // restrictions beside another rider's name.
    cxGridWkLimitWkST->clear();
    if (code.isEmpty())
        return;
    const Request request = limitsRequest(code);
    LoadedRows loaded = loadRows(request);
    // Set whatever the outcome was. A refusal is told afterwards, when the grid already shows the
    // result of this load.
    cxGridWkLimitWkST->setRecords(limitLayout().wholeRows(request.id, loaded.rows));
    if (loaded.kind == ListOutcome::Kind::Refused)
        ShowMsgBox(LAN_FAILED + "\r\n" + loaded.message);
}

} // namespace staff
