#pragma once

#include "core/records/Worker.h"
#include "dispatchmap/common/Records.h"

#include <QString>

namespace dispatchmap {

/// One rider as the rider lists of both control windows show it.
struct RiderRow {
    QString CTV_DVRY_WK_NAME;
    QString CTV_DVRY_BR_NAME;
    QString CTV_DVRY_CONN;
    QString CTV_DVRY_GPS;
    QString CTV_DVRY_ATTEND_VIEW;
    int CTV_DVRY_STATUS_3001 = 0;
    int CTV_DVRY_STATUS_3003 = 0;
    int CTV_DVRY_STATUS_4001 = 0;
    QString CTV_DVRY_BIZ_NUM;
    QString CTV_DVRY_WK_CODE;
    QString CTV_DVRY_ATTEND;
    QString CTV_DVRY_BR_CODE;
};

/// The row of the rider as it stands now.
RiderRow riderRowOf(const TMyWorker& rider);

/// The columns of a rider list: the work and the counts of the dispatched, departed and completed orders.
template <typename Row>
typename Grid<Row>::Columns workColumns()
{
    using enum ColumnKind;
    return {
        {{.name = "CTV_DVRY_ATTEND_VIEW", .caption = "근무", .width = 48}, &Row::CTV_DVRY_ATTEND_VIEW},
        {{.name = "CTV_DVRY_STATUS_3001", .caption = "배차", .kind = Number, .width = 40}, &Row::CTV_DVRY_STATUS_3001},
        {{.name = "CTV_DVRY_STATUS_3003", .caption = "출발", .kind = Number, .width = 40}, &Row::CTV_DVRY_STATUS_3003},
        {{.name = "CTV_DVRY_STATUS_4001", .caption = "완료", .kind = Number, .width = 40}, &Row::CTV_DVRY_STATUS_4001},
    };
}

/// The columns of a rider list: its hidden employee number and rider code, and the attendance that it is sorted by.
template <typename Row>
typename Grid<Row>::Columns codeColumns()
{
    using enum ColumnVisibility;
    return {
        {{.name = "CTV_DVRY_WK_CODE", .caption = "기사코드", .visibility = Hidden}, &Row::CTV_DVRY_WK_CODE},
        {{.name = "CTV_DVRY_ATTEND", .visibility = Never}, &Row::CTV_DVRY_ATTEND},
    };
}

} // namespace dispatchmap
