#pragma once

#include <QStringList>

#include <algorithm>
#include <initializer_list>

// The server's codes, by name.

/// True when the code is one of the codes given.
inline bool isOneOf(QStringView code, std::initializer_list<QStringView> codes)
{
    return std::ranges::find(codes, code) != codes.end();
}

namespace OrderStatus {

inline const QString Received = "1001";
inline const QString Waiting = "1002";
inline const QString WaitingAlt = "1007";
inline const QString Requested = "2001";
inline const QString RequestedAlt = "2002";
inline const QString Dispatched = "3001";
inline const QString Departed = "3003";
inline const QString DepartedAlt = "3005";
inline const QString Completed = "4001";
inline const QString Cancelled = "4002";
inline const QString Inquiry = "4003";

// Targets of a status change that are no lasting status.
inline const QString Released = "1003";
inline const QString RegisteredAgain = "1006";
inline const QString DispatchCancelled = "3002";
inline const QString DepartureCancelled = "3004";

inline bool isWaiting(QStringView status)
{
    return isOneOf(status, {Waiting, WaitingAlt});
}

inline bool isRequested(QStringView status)
{
    return isOneOf(status, {Requested, RequestedAlt});
}

} // namespace OrderStatus

/// The service kind of an order.
namespace OrderType {

inline const QString Delivery = "1001";
inline const QString Takeout = "1002";
inline const QString Errand = "1003";
inline const QString Quick = "1005";
inline const QString CallVan = "1006";
inline const QString Cargo = "1007";
inline const QString SameDay = "1009";

inline bool isDeliveryKind(QStringView type)
{
    return isOneOf(type, {Delivery, Takeout, Errand});
}

inline bool isQuickKind(QStringView type)
{
    return isOneOf(type, {Quick, CallVan, Cargo});
}

} // namespace OrderType

/// When an order is paid.
namespace PayKind {
inline const QString OnDelivery = "1";
inline const QString Prepaid = "2";
inline const QString AtStart = "3";
} // namespace PayKind

namespace PayMethod {
inline const QString Cash = "1001";
inline const QString Card = "1002";
inline const QString Credit = "1004";
} // namespace PayMethod

/// The kind of a store.
namespace ShopType {

inline const QString Delivery = "1";
inline const QString Convenience = "2";
inline const QString Errand = "3";
inline const QString Quick = "4";
inline const QString CallVan = "5";
inline const QString Cargo = "6";
inline const QString SameDay = "7";

inline bool isDeliveryKind(QStringView type)
{
    return isOneOf(type, {Delivery, Convenience, Errand});
}

inline bool isQuickKind(QStringView type)
{
    return isOneOf(type, {Quick, CallVan, Cargo});
}

} // namespace ShopType

/// The first character of a user's type code; also the kind of a message's sender and receiver.
namespace UserType {
inline const QString Operator = "1";
inline const QString Store = "3";
inline const QString Branch = "5";
inline const QString HeadOffice = "7";
inline const QString System = "9";
inline const QString Customer = "C";
inline const QString Rider = "W";
} // namespace UserType

/// The state of a record.
namespace DataStatus {
inline const QString Deleted = "0";
inline const QString Normal = "1";
inline const QString Stopped = "2";
inline const QString CashShort = "9";
} // namespace DataStatus

namespace Attendance {
inline const QString OnDuty = "0001";
inline const QString OffDuty = "0002";
inline const QString Resting = "0003";
} // namespace Attendance

namespace GoodsGroupType {
inline const QString StoreSale = "1";
inline const QString Delivery = "3";
inline const QString Statistics = "4";
inline const QString Printer = "5";
} // namespace GoodsGroupType

namespace RunMode {
inline const QString Production = "R";
inline const QString Test = "T";
} // namespace RunMode

/// Which control map the top button opens (`USER_SET.ViewWorkControlType`).
namespace ControlMapKind {
inline const QString OrderMap = "1";
inline const QString RiderMap = "2";
} // namespace ControlMapKind

/// How the cooking-time column is shown (`USER_SET.COOK_VIEW_TYPE`).
namespace CookView {
inline const QString MinutesPastReady = "1";
inline const QString CookingMinutes = "2";
} // namespace CookView

/// Where the board's total time of an order starts (`USER_SET.AddTimeViewType`).
namespace TotalTimeStart {
inline const QString Ordered = "1";
inline const QString Requested = "2";
} // namespace TotalTimeStart

/// The map page of the control maps (`USER_INFO.MAP_GUBUN`).
namespace MapKind {
inline const QString ServicePage = "1";
} // namespace MapKind

inline const QString ORDER_STATUS_SET = "1001,1002,1004,1005,1009,1011,1014,1016";

// Names of the codes from "1" on.
inline const QStringList GOODS_GRP_TYPE_NAME{"매장판매상품", "", "배달주문상품", "상품통계용", "프린터용"};
inline const QStringList DEDUCT_RULE_NAME{"당일전체건수별", "", "대행료구간별"};

// Names of the codes from "0" on.
inline const QStringList ST_STATUS_NAME{"삭제", "정상", "정지", "캐쉬부족"};
inline const QStringList USE_STATUS_NAME{"사용안함", "정상", "정지"};
