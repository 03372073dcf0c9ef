#pragma once

#include "core/records/FixedText.h"
#include "core/records/KeyedList.h"

#include <QStringList>

#include <vector>

/// A rule by which one delivery group shows its orders to another.
struct TSHARE_GROUP {
    FixedText<1> SHARE_TYPE;
    FixedText<4> DVRY_TYPE_CD;    // the group that shares its orders
    FixedText<4> SH_DVRY_TYPE_CD; // the partner that sees them
    int SHARE_TIME = 0;           // from so many seconds after the order
};

/// A delivery group that a store may use.
struct TDVRY_LIST {
    FixedText<7> ST_CODE;
    FixedText<4> DVRY_TYPE_CD;
    QString DT_NAME;
    FixedText<7> MNG_BR_CODE;
    int MNG_1_FEE = 0;
    int MNG_2_FEE = 0;
    FixedText<1> EX_YN; // an extra charge applies from EX_S_TIME to EX_E_TIME ("hhnn")
    int EX_CHARGE = 0;
    FixedText<4> EX_S_TIME;
    FixedText<4> EX_E_TIME;
    QStringList SL_SH_M_LIST;
    QStringList SL_SH_S_LIST;
    FixedText<20> BR_TEL;
    std::vector<TSHARE_GROUP> SH_LIST;
};

/// The live state and the settings of a delivery group.
struct TDVRY_GRP_INFO {
    FixedText<4> DVRY_TYPE_CD;
    FixedText<1> EX_YN;
    FixedText<10> EX_CHARGE;
    FixedText<4> EX_S_TIME;
    FixedText<4> EX_E_TIME;
    FixedText<1> STATUS_TYPE;
    FixedText<100> STATUS_TEXT;
    int ST_2001 = 0;    // orders requested
    int WK_3001 = 0;    // dispatched
    int WK_3003 = 0;    // departed
    int WK_ATT_CNT = 0; // riders on duty
    QString ST_TEXT;
    int DELAY_TIME = 0; // minutes
    FixedText<1> BMNG_TIME;
    FixedText<4> MNG_STIME;
    FixedText<4> MNG_ETIME;
    FixedText<10> VIEW_DATA;
    bool MNG_YN = false;
    FixedText<1> EX_WEEKDAY_YN;
    FixedText<10> EX_WEEKDAY_FEE;
    FixedText<7> EX_WEEKDAY_DAY;
    FixedText<1> EX_ADD_YN;
    FixedText<10> EX_ADD_FEE;
    FixedText<1> WK_CTH_TIME_YN;
    FixedText<10> WK_CTH_TIME;
    FixedText<1> WK_CTH_PICKUP_YN;
    FixedText<10> WK_CTH_PICKUP_TIME;
    FixedText<10> WK_CTH_PICKUP_CNT;
    FixedText<1> ADD_DELAY_TIME_YN;
    FixedText<1> ONCE_CTH_CNT_YN;
    FixedText<10> ONCE_CTH_CNT;
    FixedText<1> DVRY_GRP_TYPE;
    FixedText<1> WK_ALARM_CONFIG;
    FixedText<1> WK_RANGE_CONFIG;
    FixedText<5> VIEW_DATA_WK;
    FixedText<1> ST_READY_FIX_YN;
    FixedText<1> WK_CTH_CANCEL_YN;
    FixedText<5> WK_LIST_ORDER_CFG;
    FixedText<1> WK_PRE_CTH_YN;
    FixedText<1> ST_DVRY_PAY_YN;
};

inline std::vector<TDVRY_LIST> DVRY_LIST2;
inline std::vector<TSHARE_GROUP> SHARE_GROUP;

/// By group code. The first is the user's own group.
inline KeyedList<TDVRY_GRP_INFO> DVRY_GRP_INFO;
