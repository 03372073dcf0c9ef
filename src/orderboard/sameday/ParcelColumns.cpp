/*
 * Describes the columns of the two same-day lists as constant tables and turns them into what
 * RowGrid takes. Each table line ties a column to a position in the received row. columnsOf() goes
 * through a table once, puts the list's prefix before each suffix and keeps the table's order. The
 * positions must agree with the row layouts in ParcelLists.cpp, which describe the same rows.
 */
#include "orderboard/sameday/ParcelColumns.h"

#include <span>

namespace board {
namespace {

using enum ColumnKind;

/// Lies beyond every row, and so reads as empty.
constexpr int NotSent = 999;

struct Column {
    // Follows the list's prefix in the column's name. ParcelGrid picks a code table by how that
    // name ends, so a Code column has to keep its ending: STATUS_CD, PATH_CD or DVRY_TYPE_CD.
    const char* suffix;
    const char* caption;
    // Position in the row, counted from 0.
    int field;
    int width;
    ColumnKind kind = Text;
};

// The lines stand in display order, not in field order: the customer's name comes sixth but is
// field 85, the last of the 86 in the row.
constexpr Column BranchLineColumns[] = {
    {"ORD_NO", "주문 일련번호", 0, 120},
    {"ORD_STATUS_CD", "주문 상태", 5, 86, Code},
    {"ORD_DATE", "주문일시", 6, 150},
    {"PICKUP_DATE", "출발일시", 7, 150},
    {"END_DATE", "완료일시", 8, 150},
    {"ORD_CU_NAME", "고객명", 85, 80},
    {"ORD_CU_TEL", "고객 전화번호", 9, 120},
    {"ORD_CU_END_CNT", " 완료 횟수", 10, 90, Amount},
    {"EA_ADDR_4", "전체주소 (구주소)", 11, 240},
    {"DVRY_DISTANCE", "배달 거리", 12, 86},
    {"DVRY_AMT", "대행료", 13, 80, Amount},
    {"ORD_AMT", "주문금액", 14, 82, Amount},
    {"DISCOUNT_AMT", "할인금액", 15, 82, Amount},
    {"SRV_AMT", "봉사료금액", 16, 95, Amount},
    {"CTH_WK_NAME", "배차배송원이름", 20, 121},
    {"CTH_WK_TEL", "배차배송원전화번호", 21, 147},
    {"ORD_MEMO", "주문_메모", 22, 160},
    {"CTH_ST_NAME", "배차가맹점이름", 23, 160},
    {"DVRY_CNT", "배달대행건수", 24, 108, Amount},
    {"ORD_PATH_CD", "주문경로코드", 25, 108, Code},
    {"CTH_ST_TEL", "배차가맹점연락처", 26, 134},
    {"ORD_ST_NAME", "주문가맹점이름", 28, 160},
    {"DVRY_TYPE_CD", "배달대행구분", 29, 108, Code},
    {"EA_ADDR_5", "도착입력주소", 31, 240},
    {"GOODS_NAMES", "상품이름", 32, 160},
    {"EA_ADDR_6", "전체주소 (신주소)", 37, 240},
    {"EA_ADDR_7", "전체주소 (외부앱으로받은주소)", 38, 240},
    {"CTH_DATE", "배차일시", 42, 150},
    {"READY_CHANGE_DATE", "준비변경일시", 43, 150},
    {"CTH_DVRY_TYPE_CD", "배차배달대행구분", 44, 134, Code},
    {"ST_DVRY_TYPE_CD", "가맹점배달대행구분코드", 46, 173, Code},
    {"DVRY_EX_CHARGE", "배달대행할증요금", 47, 134, Amount},
    {"DVRY_MNG_TYPE", "배달대행관리구분", 48, 134},
    {"DVRY_MNG_FEE", "배달대행관리가격", 49, 134, Amount},
    {"MOD_USER_ID", "수정사용자", 50, 95},
    {"EA_ADDR_10", "건물명", 55, 160},
    {"CU_050_NUM", "안심번호", 62, 120},
    {"CHARGE_HISTORY", "결제방식변경내역", 65, 134},
    {"EA_ADDR_STR", "도착주소문자열 ", 66, 240},
    {"MOD_DATE", "수정일시", 68, 150},
    {"CTH_WK_GOODS_PAY_TYPE", "상품대금지불방식", 70, 134},
    {"SOL_HUB_NAME", "집화허브이름", 72, 108},
    {"CTH_SOL_WK_TEL", "배차집화배송원전화번호", 75, 173},
    {"LOGI_CENTER_NAME", "물류센터이름", 77, 108},
    {"CTH_LOGI_WK_NAME", "배차물류배송원이름", 79, 147},
    {"CTH_LOGI_WK_TEL", "배차물류배송원전화번호", 80, 173},
    {"LOC_BR_CODE", "지선허브총판코드", 83, 134},
    {"LOC_HUB_NAME", "지선허브이름", NotSent, 108},
    {"CTH_LOC_WK_NAME", "지선배송원이름", NotSent, 121},
    {"CTH_LOC_WK_TEL", "지선배송원전화번호", NotSent, 147},
};

// The same suffix may stand for another position than above: ORD_STATUS_CD is field 2 here and 5
// there, CTH_DATE 9 and 42. A line copied between the tables needs a new number.
constexpr Column HubColumns[] = {
    {"ORD_NO", "주문 일련번호", 0, 120},
    {"LOGI_ORD_NO", "물류 주문번호", 1, 120},
    {"ORD_STATUS_CD", "주문 상태", 2, 86, Code},
    {"END_DATE", "완료 일자", 4, 170},
    {"CANCEL_DATE", "취소일자", 5, 170},
    {"CTH_WK_NAME", "배차 배송원 명", 7, 116},
    {"DVRY_TYPE_CD", "배달대행구분", 8, 108, Code},
    {"CTH_DATE", "배차일자", 9, 170},
    {"MOD_DATE", "수정일자", 10, 170},
    {"CTH_DVRY_TYPE_CD", "배차배달대행구분", 11, 134, Code},
    {"PICKUP_DATE", "출발일자", 12, 170},
    {"CTH_WK_TEL", "배송원 연락처", 18, 120},
    {"ORD_MEMO", "주문메모", 19, 160},
    {"SA_NAME", "출발지 명", 23, 160},
    {"EA_NAME", "도착지 명", 24, 160},
};

// The span lets tables of different lengths share this function. With the prefix grdHUBCol_ the
// suffix ORD_NO gives grdHUBCol_ORD_NO.
RowGrid::Columns columnsOf(const QString& prefix, std::span<const Column> table)
{
    RowGrid::Columns columns;
    for (const Column& column : table) {
        columns.emplace_back(
            GridColumn{
                .name = prefix + column.suffix, .caption = column.caption, .kind = column.kind, .width = column.width},
            RowField{column.field});
    }
    return columns;
}

} // namespace

RowGrid::Columns branchLineColumns()
{
    return columnsOf("grdA3Col_", BranchLineColumns);
}

RowGrid::Columns hubColumns()
{
    return columnsOf("grdHUBCol_", HubColumns);
}

} // namespace board
