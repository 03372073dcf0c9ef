#pragma once

#include "core/records/DeliveryGroup.h"
#include "core/records/FixedText.h"
#include "core/records/Goods.h"
#include "core/records/KeyedList.h"
#include "core/records/SortedNames.h"

#include <vector>

/// An address that a store often delivers to.
struct TMSG_ADDR {
    FixedText<10> ADDR_NO;
    QString WORD_ADDR;            // place name
    FixedText<2> WORD_ADDR_NAME;  // its initial consonant
    FixedText<2> WORD_ADDR_NAME2; // the building name's
    QString ADDR_1;               // province
    QString ADDR_2;               // district
    QString ADDR_3;               // legal dong
    QString ADDR_4;               // land-number address
    QString ADDR_6;               // road-name address
    QString ADDR_7;
    QString ADDR_8;           // administrative dong
    QString ADDR_9;           // road name
    QString ADDR_10;          // building name
    QString ADDR_11;          // land number
    QString ADDR_12;          // building number
    FixedText<20> ADDR_LAT_X; // longitude
    FixedText<20> ADDR_LAT_Y; // latitude
    FixedText<10> VIEW_ORDER;
    FixedText<10> GRP_NO;
    QString GRP_TEXT;
};

/// A group of such addresses.
struct TST_MSG_GRP {
    FixedText<10> GRP_NO;
    QString GRP_TEXT;
    FixedText<3> VIEW_ORDER;
    FixedText<1> DATA_STATUS;
    std::vector<TMSG_ADDR> MSG_LIST;
};

/// A store (가맹점), with everything that the client caches about it.
struct TST_LIST {
    FixedText<7> ST_CODE;
    QString ST_NAME;
    FixedText<15> ST_TEL;
    FixedText<10> CASH_ST;
    FixedText<10> CASH_DEPOSIT;
    FixedText<1> MULTI_TYPE;
    FixedText<7> MASTER_ST_CODE;
    FixedText<1> DATA_STAUS;
    FixedText<20> ST_LAT_Y;
    FixedText<20> ST_LNG_X;
    FixedText<3> READY_TIME; // default cooking minutes
    FixedText<4> DVRY_TYPE_CD;
    FixedText<10> DVRY_MIN_PRICE_1;
    FixedText<10> DVRY_MIN_SRV_1;
    FixedText<10> DVRY_MIN_PRICE_2;
    FixedText<10> DVRY_MIN_SRV_2;
    QString ST_APP_NAME;
    FixedText<1> BR_MASTER_YN; // "Y": the store stands for its branch
    FixedText<4> VBANK_CODE;
    FixedText<20> VBANK_NAME;
    FixedText<20> VBANK;
    FixedText<4> TEL_TYPE_CD; // default order path
    int DVRY_LOCK_TIME = 0;
    FixedText<10> SOL_STORE_ID;
    FixedText<5> BM_NO;
    QString BM_NAME;
    FixedText<5> YG_NO;
    QString YG_NAME;
    FixedText<5> BT_NO;
    QString BT_NAME;
    FixedText<1> CHARGE_POS_YN;
    FixedText<10> CHARGE_DAY_POS;
    FixedText<8> CHARGE_S_DAY_POS;
    FixedText<8> CHARGE_POS_ST;
    SortedNames SL_GRP_ADDR_NAME;
    KeyedList<TST_MSG_GRP> ST_MSG_ADDR;  // frequent-address groups by number; the first is the default group
    std::vector<TMSG_ADDR> ST_MSG_ADDR2; // all frequent addresses
    SortedNames SL_MSG_DONG;             // their legal dongs
    SortedNames SL_MSG_DONG8;            // their administrative dongs
    int CRB_DONG = 0;
    int KEYWORD_ADDR_NO = 0;
    int KEYWORD_GRP_NO = 0;
    KeyedList<TST_GOODS_GROUP_LIST> GOODS_GRP_LST; // by group number; the first is the catch-all group "0"
    KeyedList<TGOODS_LIST> GOODS_LIST;             // by goods number
    FixedText<14> GOODS_SYNC_DT;                   // empty until the menu is loaded
    std::vector<TDVRY_LIST> DVRY_OUT_LIST;         // the groups that the store may hand orders to
    int IST1 = 0;                                  // IST1 to ISTNUM: the board's order counters
    int IST2 = 0;
    int IST3 = 0;
    int IST4 = 0;
    int IST5 = 0;
    int ISTNUM = 0;
    FixedText<10> ORD_WORK_TIME;
    FixedText<10> ORD_WORK_DAY;
    FixedText<25> BARCODE;
    FixedText<7> BR_CODE;
    FixedText<5> HD_CODE;
    FixedText<1> AUTO_READY_YN;
    FixedText<20> ADDR1;
    FixedText<50> ADDR2;
    FixedText<50> ADDR3;
    FixedText<20> DVRY_BR_TEL;
    FixedText<20> LAST_WORD_ADDR1;
    FixedText<50> LAST_WORD_ADDR2;
    FixedText<50> LAST_WORD_ADDR3;
    FixedText<2> LAST_DISTANCE;
    FixedText<15> CASH_OSTD;
    FixedText<1> ADD_EX_YN;
    FixedText<15> ADD_EX_CHARGE;
    FixedText<1> ST_CONN_YN;
    FixedText<10> ST_CONN_TIME;
    FixedText<1> ST_SHAREYN;
    FixedText<1> SHOP_TYPE;
    FixedText<1> WK_GOODS_PAY_TYPE;
};

/// A phone number by which a calling store is recognised.
struct TST_TEL_LIST {
    FixedText<7> ST_CODE;
    FixedText<20> ST_TEL;
    FixedText<1> ACT_TYPE;
    int ST_Idx = 0; // index in ST_LIST, or -1
};

/// By store code. A re-synchronisation rebuilds it: across a message box, keep the code and not a pointer.
inline KeyedList<TST_LIST> ST_LIST;

/// By number, without dashes.
inline KeyedList<TST_TEL_LIST> ST_TEL_LIST;

// Whether the user has a store of a delivery kind, and one of a quick kind.
inline bool GB_DVRY_ST_EXIST = false;
inline bool GB_QUICK_ST_EXIST = false;
