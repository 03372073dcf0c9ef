#pragma once

#include "core/records/FixedText.h"
#include "core/records/KeyedList.h"

#include <QSet>

#include <array>

/// An option or an add-on of a goods item.
struct TGOOD_OP {
    FixedText<7> ST_CODE;
    FixedText<15> ST_GOODS_NO;
    FixedText<15> ST_GOODS_OP_NO;
    FixedText<1> DATA_STATUS;
    FixedText<1> OPTION_TYPE;
    QString OPTION_NAME;
    FixedText<10> OPTION_PRICE;
    FixedText<5> VIEW_ORDER;
    FixedText<20> FR_GOODS_CODE;
    FixedText<20> POS_GOODS_CODE;
};

/// A goods item. A deleted one stays in its list, with DATA_STATUS "0" and no store code.
struct TGOODS_LIST {
    FixedText<7> ST_CODE;
    FixedText<15> GRP_NO;
    FixedText<15> ST_GOODS_NO;
    QString GOODS_NAME;
    FixedText<2> GOODS_NAM; // initial consonant of the name
    FixedText<1> DATA_STATUS;
    QString IMG_MAIN_FILE;
    FixedText<4> GOODS_TYPE_CD;
    FixedText<4> GOODS_DETAIL_CD;
    QString GOODS_TYPE_NAME;
    QString GOODS_DETAIL_NAME;
    FixedText<5> GRP_CNT;
    FixedText<10> ORD_PRICE;
    FixedText<10> ORD_DN_PRICE; // discounted price
    FixedText<1> ORD_STATUS;
    FixedText<16> ORD_DN_PERIOD; // first and last day of the discount, "yyyymmdd" each
    FixedText<8> ORD_DN_TIME;    // its daily start and end, "hhnn" each
    FixedText<10> SELL_PRICE;
    FixedText<10> SELL_DN_PRICE;
    FixedText<1> SELL_STATUS;
    FixedText<16> SELL_DN_PERIOD;
    FixedText<8> SELL_DN_TIME;
    FixedText<5> ORD_LIMIT_DAY;
    FixedText<5> ORD_LIMIT_ONCE;
    FixedText<5> SELL_LIMIT_DAY;
    FixedText<5> SELL_LIMIT_ONCE;
    FixedText<1> TAX_YN;
    FixedText<5> OPTION_1_CNT;
    FixedText<5> OPTION_2_CNT;
    FixedText<5> OPTION_3_CNT;
    FixedText<5> OPTION_4_CNT;
    FixedText<5> ADD_GOODS_CNT;
    KeyedList<TGOOD_OP> OP1; // options by option number
    KeyedList<TGOOD_OP> OP2;
    KeyedList<TGOOD_OP> OP3;
    KeyedList<TGOOD_OP> OP4;
    KeyedList<TGOOD_OP> ADD; // add-ons by the add-on's goods number
    FixedText<10> SOL_STORE_ID;
    FixedText<10> SOL_CODE;
    QString SOL_NAME;
    int SOL_PRICE = 0;
    FixedText<1> SOL_KIND;
    FixedText<10> BAROGO_CODE;
    FixedText<10> BAEMIN_CODE;
    FixedText<5> BAEMIN_SEQ;
    QString BAEMIN_NAME;
    FixedText<5> YOGIYO_SEQ;
    QString YOGIYO_NAME;
    FixedText<5> BAEDALTONG_SEQ;
    QString BAEDALTONG_NAME;
    FixedText<20> FR_GOODS_CODE;
    FixedText<20> POS_GOODS_CODE;
    FixedText<30> IMG_MAIN_MOD_DATE;
    QString GOODS_MEMO;
    FixedText<1> STOCK_YN;
    FixedText<7> STOCK_CNT;
    FixedText<25> BARCODE;
    FixedText<1> ADULT_YN;

    /// The list for an OPTION_TYPE: 1 to 4 the options, 5 the add-ons, nullptr for any other.
    KeyedList<TGOOD_OP>* optionList(int type)
    {
        const std::array lists{&OP1, &OP2, &OP3, &OP4, &ADD};
        return type >= 1 && type <= std::ssize(lists) ? lists[type - 1] : nullptr;
    }
    const KeyedList<TGOOD_OP>* optionList(int type) const { return const_cast<TGOODS_LIST*>(this)->optionList(type); }
};

/// A goods group of a store.
struct TST_GOODS_GROUP_LIST {
    FixedText<7> ST_CODE;
    FixedText<15> GRP_NO;
    QString GRP_NAME;
    FixedText<1> DATA_STATUS;
    FixedText<1> GRP_USE_TYPE;
    KeyedList<TGOODS_LIST> GOODS; // copies without options, by goods number
};

/// A goods group whose goods go to one printer.
struct TGrpPrint {
    FixedText<15> sCode;
    FixedText<100> sName;
    QSet<QString> slGoods; // goods numbers
};

/// By group number.
inline KeyedList<TGrpPrint> GRP_PRINT;
