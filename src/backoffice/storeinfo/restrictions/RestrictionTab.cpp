#include "backoffice/storeinfo/restrictions/RestrictionTab.h"

#include "backoffice/storeinfo/Requests.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/domain/Lookups.h"
#include "core/fillers/ComboFillers.h"
#include "core/request/Actions.h"
#include "core/request/ListLoad.h"
#include "core/text/Language.h"
#include "widgets/Layouts.h"

#include <QPointer>

namespace storeinfo {
namespace {

const QString AllStores = "0";

RowGrid::Columns listColumns()
{
    using enum RestrictionField;
    const auto count = [](const QString& name, const QString& caption, RestrictionField field) {
        return GridField<Row>{
            {.name = name, .caption = caption, .kind = ColumnKind::Number, .format = "0", .width = 72},
            [field](const Row& row) { return row.toInt(field); }};
    };
    return {
        {{.name = "WLL_ST_NAME", .caption = "가맹점명", .width = 140, .stretch = true}, RowField{StoreName}},
        {{.name = "WLL_WK_NAME", .caption = "배송원명", .width = 80}, RowField{RiderName}},
        {{.name = "WLL_WK_CODE", .caption = "배송원코드", .width = 88}, RowField{RiderCode}},
        {{.name = "WLL_WK_DVRY_TYPE_NAME", .caption = "배송그룹", .width = 104}, RowField{DeliveryGroupName}},
        count("WLL_WK_WARN_CNT", "경고횟수", Warnings),
        count("WLL_WK_RSTR_CNT", "제한횟수", Restrictions),
    };
}

RowGrid::Columns historyColumns()
{
    using enum session::RestrictionChangeField;
    const CodeTable states{
        {Restriction::None, "없음"}, {Restriction::Warned, "경고변경"}, {Restriction::Restricted, "제한변경"}};
    return {
        {{.name = "WLH_LOG_DATE", .caption = "등록일시", .width = 144}, RowField{Time}},
        {{.name = "WLH_RSTR_TYPE", .caption = "상태", .kind = ColumnKind::Code, .width = 72, .codes = states},
         RowField{Level}},
        {{.name = "WLH_PUT_USER_ID", .caption = "입력ID", .width = 72}, RowField{UserId}},
        {{.name = "WLH_RSTR_MEMO", .caption = "사유", .stretch = true}, RowField{Reason}},
    };
}

/// Fills the grid from one of the reply's row sets, each row read whole. A refusal is shown; the rows before it stay.
void loadInto(RowGrid* grid, const Request& request, Rows Reply::*rowSet, const RowLayout& layout)
{
    Rows rows;
    const ListOutcome outcome = loadPackets(request, [&](const Reply& packet) {
        std::ranges::copy(layout.wholeRows(request.id, packet.*rowSet), std::back_inserter(rows));
    });
    grid->setRecords(std::move(rows));
    if (outcome.kind == ListOutcome::Kind::Refused)
        ShowMsgBox(LAN_FAILED + "\r\n" + outcome.message);
}

} // namespace

RestrictionTab::RestrictionTab()
    : cxGridWkLimitList(makeNamed<RowGrid>("cxGridWkLimitList", listColumns()))
    , cxGridWkLimitHistory(makeNamed<RowGrid>("cxGridWkLimitHistory", historyColumns()))
{
    QPushButton* loadButton = makeButton("btnWkLimitSearch", "조회", Look::Secondary, "search");
    QPushButton* searchButton = makeButton("btnWkLimitStSearch", "검색");
    fill(this, makeColumn({makeCard(makeRow({"총판", withWidth(cbWkLimitBR, 128), "가맹점", withWidth(cbWkLimitST, 200),
                                             loadButton, Gap{}, "가맹점검색", withWidth(edtWkLimitStSearch, 128),
                                             searchButton, Stretch{}, btnWkLimitRSTR_0, btnWkLimitRSTR_1})),
                           grow(makeRow({grow(makeCard("배차제한", cxGridWkLimitList), 4),
                                         grow(makeCard("변경이력", cxGridWkLimitHistory), 3)}))}));
    cxGridWkLimitList->sortBy("WLL_ST_NAME");
    cxGridWkLimitHistory->sortBy("WLH_LOG_DATE", Qt::DescendingOrder);

    connectGuarded(cbWkLimitBR, &CodeCombo::valueEdited, this, "cbWkLimitBRPropertiesChange",
                   &RestrictionTab::changeBranch);
    connectGuarded(cbWkLimitST, &CodeCombo::valueEdited, this, "cbWkLimitSTPropertiesChange",
                   &RestrictionTab::proc_Wk_Limit_Filter);
    connectGuarded(cxGridWkLimitList, &GridView::focusedRecordChanged, this, "cxGridWkLimitListFocusedRecordChanged",
                   &RestrictionTab::forgetPair);
    connectGuarded(cxGridWkLimitList, &GridView::cellClicked, this, "cxGridWkLimitListCellClick",
                   &RestrictionTab::showFocusedPair);
    connectGuarded(cxGridWkLimitList, &GridView::recordActivated, this, "cxGridWkLimitListCellClick",
                   &RestrictionTab::showFocusedPair);
    connect(cxGridWkLimitHistory, &GridView::cellClicked, this, &RestrictionTab::historyClicked);
    connect(edtWkLimitStSearch, &QLineEdit::returnPressed, searchButton, &QPushButton::click);
    onClick(searchButton, this, &RestrictionTab::searchStores);
    onClick(loadButton, this, &RestrictionTab::proc_Wk_Limit_List);
    onClick(btnWkLimitRSTR_0, this, [this] { proc_Wk_Limit_Change(Restriction::None); });
    onClick(btnWkLimitRSTR_1, this, [this] { proc_Wk_Limit_Change(Restriction::Warned); });

    FillBranchCombo(cbWkLimitBR);
    changeBranch();
}

void RestrictionTab::changeBranch()
{
    const QString branchCode = cbWkLimitBR->value();
    FillStoreComboEx(cbWkLimitST, branchCode, GetBrMasterDvryType(branchCode), {}, WithAll::Yes);
    proc_Wk_Limit_Filter();
    proc_Wk_Limit_List();
}

void RestrictionTab::searchStores()
{
    if (FillStoreCombo(cbWkLimitST, cbWkLimitBR->value(), edtWkLimitStSearch->committedText().trimmed()))
        proc_Wk_Limit_Filter();
}

void RestrictionTab::proc_Wk_Limit_Filter()
{
    forgetPair();
    cxGridWkLimitList->setRecordFilter([code = cbWkLimitST->value()](const Row& row) {
        return code == AllStores || row.view(RestrictionField::StoreCode) == code;
    });
    cxGridWkLimitList->focusRecord(-1);
}

void RestrictionTab::proc_Wk_Limit_List()
{
    forgetPair();
    cxGridWkLimitList->clear();
    if (!cbWkLimitBR->value().isEmpty())
        loadInto(cxGridWkLimitList, restrictionListRequest(cbWkLimitBR->value()), &Reply::rows,
                 restrictionListLayout());
}

void RestrictionTab::forgetPair()
{
    FS_WK_LIMIT_ST_CODE.clear();
    FS_WK_LIMIT_WK_CODE.clear();
    cxGridWkLimitHistory->clear();
    btnWkLimitRSTR_0->hide();
    btnWkLimitRSTR_1->hide();
}

void RestrictionTab::showFocusedPair()
{
    const Row* row = cxGridWkLimitList->focusedRecord();
    if (!row)
        return;
    FS_WK_LIMIT_ST_CODE = row->value(RestrictionField::StoreCode);
    FS_WK_LIMIT_WK_CODE = row->value(RestrictionField::RiderCode);
    const QString state = row->value(RestrictionField::State);
    btnWkLimitRSTR_0->setVisible(state == Restriction::Warned || state == Restriction::Restricted);
    btnWkLimitRSTR_1->setVisible(state == Restriction::Restricted);
    proc_Wk_Limit_History(FS_WK_LIMIT_ST_CODE, FS_WK_LIMIT_WK_CODE);
}

void RestrictionTab::proc_Wk_Limit_History(const QString& storeCode, const QString& riderCode)
{
    cxGridWkLimitHistory->clear();
    if (!storeCode.isEmpty() && !riderCode.isEmpty())
        loadInto(cxGridWkLimitHistory, restrictionHistoryRequest(storeCode, riderCode), &Reply::rows2,
                 session::restrictionChangeLayout());
}

void RestrictionTab::proc_Wk_Limit_Change(const QString& state)
{
    if (FS_WK_LIMIT_ST_CODE.isEmpty() || FS_WK_LIMIT_WK_CODE.isEmpty())
        return;
    const QPointer alive(this);
    const Request request = changeRestrictionRequest(FS_WK_LIMIT_ST_CODE, FS_WK_LIMIT_WK_CODE, state);
    if (SendAndCheck(request, LAN_SAVED, OnRefusal::Show).ok() && alive)
        proc_Wk_Limit_List();
}

} // namespace storeinfo
