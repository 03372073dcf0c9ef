#pragma once

#include "core/records/FixedText.h"
#include "core/records/KeyedList.h"
#include "core/records/SortedNames.h"

/// A place of the address files; its parts are numbered as in TMSG_ADDR.
struct TADDR_INFO {
    int ADDR_NO = 0;
    int KEY_NO = 0;
    int EXCEL_NO = 0;
    int KEYWORD_NO = 0;
    QString KEYWORD_TEXT;
    QString WORD_ADDR;
    QString ADDR_3;
    QString ADDR_4;
    QString ADDR_5;
    QString ADDR_6;
    QString ADDR_7;
    QString ADDR_8;
    QString ADDR_9;
    QString ADDR_10;
    QString ADDR_11;
    QString ADDR_12;
    double LAT_Y = 0;
    double LNG_X = 0;
};

/// A district.
struct TADDR_2 {
    QString ADDR2;
    SortedNames SL_ADDR3;            // legal dongs
    SortedNames SL_ADDR8;            // administrative dongs
    KeyedList<TADDR_INFO> ADDR_INFO; // by address number
};

/// A province.
struct TADDR_1 {
    QString ADDR1;
    KeyedList<TADDR_2> ADDR2; // by name
};

/// By province name.
inline KeyedList<TADDR_1> ADDR_LIST;
