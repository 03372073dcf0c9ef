#include "orderboard/grid/OrderColumns.h"

#include "core/Edition.h"
#include "orderboard/grid/OrderCells.h"
#include "orderboard/order/LiveMinutes.h"
#include "session/CodeTables.h"

#include <algorithm>
#include <stdexcept>

namespace board {
namespace {

using namespace cell;
using enum OrderField;

const QString Prefix = "CTV_MAIN_";
const QString Minutes = ",0분;-,0분";
const QString Won = ",0;-,0";

const CodeTable CardApprovals{{"11", "신용승인"}, {"12", "승인취소"}, {"21", "현금영수증"}, {"22", "영수증취소"}};
const CodeTable FeeKinds{{"1", "내그룹"}, {"2", "타그룹"}};

// The kinds of column. Those whose code table comes from the server get it in OrderGrid.

GridColumn left(const QString& suffix, const QString& caption, int width)
{
    return {.name = Prefix + suffix, .caption = caption, .width = width};
}

GridColumn centred(const QString& suffix, const QString& caption, int width)
{
    return {.name = Prefix + suffix, .caption = caption, .width = width, .alignment = Qt::AlignCenter};
}

GridColumn code(const QString& suffix, const QString& caption, int width, const CodeTable& codes = {})
{
    return {.name = Prefix + suffix, .caption = caption, .kind = ColumnKind::Code, .width = width, .codes = codes};
}

GridColumn figure(const QString& suffix, const QString& caption, int width, const QString& format)
{
    return {.name = Prefix + suffix, .caption = caption, .kind = ColumnKind::Number, .format = format, .width = width};
}

/// Minutes that age with the clock.
GridColumn aging(GridColumn column)
{
    column.readsClock = true;
    return column;
}

GridColumn summed(const QString& suffix, const QString& caption, int width)
{
    GridColumn column = figure(suffix, caption, width, Won);
    column.kind = ColumnKind::Amount;
    column.summary = ColumnSummary::Sum;
    return column;
}

GridColumn never(const QString& suffix, const QString& caption, ColumnKind kind = ColumnKind::Text)
{
    return {.name = Prefix + suffix, .caption = caption, .kind = kind, .visibility = ColumnVisibility::Never};
}

} // namespace

OrderColumns liveColumns()
{
    const GridColumn tick{.name = "CTV_MAIN_CHK",
                          .kind = ColumnKind::Check,
                          .width = 25,
                          .visibility = ColumnVisibility::Hidden,
                          .editable = true};
    // Saved layouts know the columns by name, so the misspelt ones stay as they are.
    return {
        {tick, &OrderRecord::ticked},
        {figure("TODAY_ALL_NO", "당일접수번호", 104, ",0"), of(&Order::dailySerial)},
        {never("TODAY_NO", "매장별순번"), text(StoreSerial)},
        {code("ST_DVRY_TYPE_CD", "소속배송그룹", 104), text(StoreGroup)},
        {centred("ORD_BR_NAME", "발주총판명", 92), text(BranchName)},
        {left("ORD_ST_NAME", "발주가맹점", 156), text(StoreName)},
        {code("ORD_PATH_CD", "발주경로", 80), text(Path)},
        {code("STATUS_CD", "상태", 70), text(Status)},
        {aging(figure("READY_TIME", "조리시간", 80, "0분;-0분")), of(cookingMinutes)},
        {aging(figure("ADD_TIME", "경과시간", 80, Minutes)), minutesInStatus},
        {aging(figure("ADD_TIME_ALL", "전체경과시간", 104, Minutes)), of(totalMinutes)},
        {centred("ORD_DATE", "접수시간", 92), time(OrderedAt, TimeFormat::DayAndTime)},
        {centred("CTH_DATE", "배차시간", 84), time(DispatchedAt, TimeView::Dispatched)},
        {aging(centred("CTH_WK_ARR_TIME", "배송원도착시간", 116)), of(riderDueText)},
        {centred("PICKUP_DATE", "출발시간", 84), time(DepartedAt, TimeView::Departed)},
        {centred("END_DATE", "완료시간", 84), time(EndedAt, TimeView::Ended)},
        {centred("CU_TEL", "고객전화번호", 112), of(&Order::shownCustomerPhone)},
        {centred("CU_050_NUM", "050 안심번호", 112), phone(RelayPhone)},
        {centred("END_CNT", "완료횟수", 80), text(CustomerOrders)},
        {left("ADDR4", "도착지", 290), of(&Order::address)},
        {figure("DISTANCE", "거리", 76, "0.000Km"), of(routeKilometres)},
        {summed("DVRY_AMT", edition().EDITION_FEE_WORD, 88), of(&Order::deliveryFee)},
        {summed("EX_CHARGE", "할증요금", 80), number(Surcharge)},
        {left("GOODS_NAME", "상품명", 160), text(GoodsName)},
        {summed("ORD_AMT", "상품금액", 96), number(GoodsAmount)},
        {summed("DISCOUNT_AMT", "할인료", 72), number(Discount)},
        {summed("SRV_AMT", "봉사료", 72), number(ServiceAmount)},
        {summed("PAY_MILEAGE", edition().EDITION_PAY_WORD, 92), number(PayMoney)},
        {summed("PAY_AMT", "결제총액", 96), number(PayAmount)},
        {{.name = "CTV_MAINPAY_TYPE_CD", .caption = "결제종류", .width = 100, .alignment = Qt::AlignCenter},
         of(&Order::payText)},
        {code("TRAN_TYPE", "카드승인", 84, CardApprovals), text(CardApproval)},
        {summed("MNG_FEE", edition().EDITION_FEE_RATE_WORD, 92), of(&Order::managementFee)},
        {code("CTH_DVRY_TYPE_CD", "수주배송그룹", 104), of(riderGroup)},
        {left("CTH_ST_NAME", "배송원소속가맹점", 130), text(RiderStoreName)},
        {centred("CTH_ST_TEL", "수주가맹점연락처", 130), phone(RiderStorePhone)},
        {centred("WK_NAME", "배송원명", 80), text(RiderName)},
        {centred("WK_TEL", "배송원연락처", 112), phone(RiderPhone)},
        {{.name = "CTV_MAIN_ORD_MEMO", .caption = "특이사항", .width = 180, .hint = true}, text(Memo)},
        {centred("CU_NAME", "고객명", 76), text(CustomerName)},
        {code("DRVY_CNT", "대행건수", 80, session::cicbDvryCnt), text(DeliveryCount)},
        {never("TAKEOUT_YN", "서비스"), text(IsTakeout)},
        {centred("ORD_NO", "주문번호", 112), of(&Order::number)},
        {centred("ORG_PAY_TYPE", "최초지불코드", 104), of(&Order::firstPayText)},
        {figure("CASH_CNT", "송금횟수", 80, "0"), number(TransferCount)},
        {figure("CASH_AMT", "송금합계", 80, ",0"), number(TransferAmount)},
        {left("PUT_ID", "입력자ID", 90), text(EnteredBy)},
        {figure("MULTI_END_CNT", "멀티완료횟수", 104, "0"), number(MultiCount)},
        {code("MNG_TYPE", "건당관리비구분", 116, FeeKinds), text(FeeKind)},
        {code("VAN_TYPE_CD", "VAN구분", 90), text(VanType)},
        {centred("CARD_APPR_NUM", "카드승인번호", 104), text(ApprovalNumber)},
        {centred("POS_ORD_CODE", "POS주문코드", 110), text(PosCode)},
        {centred("TAKEOUT_DATE", "픽업예정시간", 104), time(TakeoutAt, TimeFormat::HourMinute)},
        {never("WK_INOUT", "구분"), of(feeKindForDeliverers)},
        {code("DRVY_TYPE_CD", "발주배송그룹", 104), text(Group)},
        {never("ORD_TODAY_ADD_NO", "당일부가번호"), text(GoodsRevision)},
        {never("ORD_DATE2", "접수시간2"), text(OrderedAt)},
        {never("PICKUP_DATE2", "출발시간2"), text(DepartedAt)},
        {never("TAKEOUT_DATE2", "픽업시간2"), text(TakeoutAt)},
        {never("END_DATE2", "완료시간2"), text(EndedAt)},
        {never("ORD_ST_CODE", "가맹점코드"), text(StoreCode)},
        {never("XY_ACC_TYPE", "좌표정확도구분"), text(Accuracy)},
        {never("EA_ADDR5", "도착입력주소"), text(EnteredAddress)},
        {code("TYPE_CD", "서비스종류", 92), text(Type)},
        {never("ORD_NO2", "주문번호2", ColumnKind::Number), of(&Order::number)},
        {never("READY_TIME2", "준비시간2"), text(CookingMinutes)},
        {never("CU_TEL2", "고객전화번호2"), phone(CustomerPhone)},
        {never("BR_CODE", "총판코드"), text(Branch)},
        {never("WK_TEL2", "배송원연락처2"), text(RiderPhone)},
        {never("CTH_BR_CODE", "배차총판코드"), text(RiderBranch)},
        {never("CTH_ST_CODE", "배차 가맹점 코드"), text(RiderStore)},
        {never("CTH_DATE2", "배차시간2"), text(DispatchedAt)},
        {never("CTH_WK_ARR_TIME2", "배송원 도착시간2"), text(RiderDueTime)},
        {never("MOD_DATE", "수정시간"), of(&Order::stamp)},
        {never("MOD_USER_ID", "최종수정자ID"), text(ModifiedBy)},
        {never("MASTER_ST_CODE", "마스터가맹점코드"), text(MasterStore)},
        {never("CTH_MNG_BR_CODE", "배차관리총판코드"), text(ManagingBranch)},
        {never("CTH_MNG_HD_CODE", "배차관리본사코드"), text(ManagingHeadOffice)},
        {never("ORD_HD_CODE", "발주제휴본사코드"), text(HeadOffice)},
        {never("EA_ADDR_MOD_CNT", "도착주소변경횟수", ColumnKind::Number), blank()},
        {never("CTH_WK_ARR_DATE", "배송원도착일시"), text(RiderDueAt)},
        {never("READY_CTH_YN", "준비시간배차후변경여부"), text(CooksAfterDispatch)},
        {never("EA_ADDR_10", "도착주소10"), text(Building)},
        {never("CTH_WK_CODE", "배송원코드"), text(RiderCode)},
        {centred("ACQUIRER_NAME", "카드사명", 84), text(CardCompany)},
        {never("EA_LAT_Y", "도착지Y"), text(DestinationLatitude)},
        {never("EA_LNG_X", "도착지X"), text(DestinationLongitude)},
        {never("READY_CHANGE_DATE2", "준비로변경된시간2"), text(RequestedAt)},
        {never("ORD_ST_LAT_Y", "주문가맹점Y좌표"), text(DestinationLatitude)},
        {never("ORD_ST_LNG_X", "주문가맹점X좌표"), text(DestinationLongitude)},
        {never("ORD_ST_DISTANCE", "직영가맹점과의거리", ColumnKind::Number), of(&Order::directKilometres)},
        {never("SA_LAT_Y", "출발지좌표Y"), text(StartLatitude)},
        {never("SA_LNG_X", "출발지좌표X"), text(StartLongitude)},
        {centred("SHARE_CALL", "공유", 56), of(sharedMark)},
        {never("SHARE_OVER", "공유로인해보이는시간"), of(sharedFromText)},
        {never("DVRY_TAX_YN", "배달대행료과세여부"), text(FeeTaxed)},
        {never("DVRY_NLT_TYPE", "배송그룹무제한그룹"), text(UnlimitedGroup)},
        {never("ST_DVRY_HD_CODE", "가맹점배달대행제휴본사코드"), text(DeliveringHeadOffice)},
        {never("ST_DVRY_BR_CODE", "가맹점배달대행총판코드"), text(DeliveringBranch)},
        {left("CHARGE_HISTORY", "결제변경이력", 120), text(ChargeHistory)},
        {never("DVRY_GRP_TYPE", "배달대행그룹구분"), text(GroupKind)},
        {centred("READY_CHANGE_DATE", "요청변경시간", 104), time(RequestedAt, TimeView::Requested)},
        {centred("ORD_ST_TEL", "발주가맹점연락처", 130), phone(StorePhone)},
        {never("ROW_DEL", "삭제플래그"), blank()},
        {never("ARR_TIME", "도착_예정시간"), text(PromisedArrival)},
        {left("SA_ADDR", "출발지", 290), of(&Order::startAddress)},
        {centred("COOK_AFT", "조리후배차", 92), of(cookingStartText)},
        {never("SearchAddr4", "도착지초성검색용"), of(&Order::addressInitials)},
        {never("SearchWKNAME", "배송원명초성검색용"), of(&Order::riderInitials)},
        {never("SearchSTNAME", "가맹점초성검색용"), of(&Order::storeInitials)},
    };
}

OrderColumns completedColumns()
{
    OrderColumns columns = liveColumns();
    for (const char* suffix : {"READY_TIME", "ADD_TIME", "ADD_TIME_ALL", "CTH_WK_ARR_TIME", "COOK_AFT"}) {
        GridField<OrderRecord>& field = columnNamed(columns, Prefix + suffix);
        field = {centred(suffix, field.column.caption, field.column.width), blank()};
    }
    columnNamed(columns, "CTV_MAIN_ADD_TIME").read = of(timeTaken);

    for (GridField<OrderRecord>& field : columns) {
        QString& name = field.column.name;
        name.replace("CTV_MAINPAY", "CTV_MAIN_PAY").replace("DRVY", "DVRY").replace(Prefix, Prefix + "COMP_");
    }
    return columns;
}

GridField<OrderRecord>& columnNamed(OrderColumns& columns, const QString& name)
{
    const auto found = std::ranges::find(columns, name, [](const auto& field) { return field.column.name; });
    if (found == columns.end())
        throw std::out_of_range("There is no column " + name.toStdString());
    return *found;
}

} // namespace board
