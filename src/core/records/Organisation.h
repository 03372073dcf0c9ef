#pragma once

#include "core/records/FixedText.h"
#include "core/records/KeyedList.h"

#include <QStringList>

/// A branch (총판) of a head office.
struct TBR_LIST {
    FixedText<5> HD_CODE;
    FixedText<7> BR_CODE;
    QString BR_Name;
    FixedText<15> BR_Tel;
    FixedText<15> CASH_BR;
    FixedText<15> CASH_DEPOSIT;
    FixedText<1> DATA_STATUS;
    FixedText<4> DVRY_TYPE_CD;
    FixedText<4> CYBANK_TYPE_CD;
    FixedText<24> CYBANK_ACCOUNT;
    QString CYBANK_TYPE_NAME;
    FixedText<1> MNG_YN;
    FixedText<15> CASH_OSTD;
};

/// A head office (제휴본사) with its branches.
struct THD_LIST {
    FixedText<5> HD_CODE;
    QString HD_Name;
    FixedText<15> HD_Tel;
    FixedText<15> CASH_HD;
    FixedText<15> CASH_DEPOSIT;
    FixedText<1> DATA_STATUS;
    FixedText<4> CYBANK_TYPE_CD;
    FixedText<24> CYBANK_ACCOUNT;
    QString CYBANK_TYPE_NAME;
    KeyedList<TBR_LIST> BR_LIST; // by branch code
    FixedText<15> CASH_OSTD;
};

/// The store that stands for a branch.
struct BranchMaster {
    QString ST_CODE;
    QString DVRY_TYPE_CD;
};

/// By head-office code.
inline KeyedList<THD_LIST> HD_LIST;

/// By branch code.
inline KeyedList<BranchMaster> GSL_BRMST;

/// The codes of the branches that the user may choose.
inline QStringList GSL_MY_BR;

// The branches ticked in the board's branch filter.
inline QStringList GSL_SEL_BR_CODE;
inline QStringList GSL_SEL_DVRY_TYPE; // their delivery groups
inline QStringList GSL_SEL_BR_ST;     // their master stores
inline QStringList GSL_SEL_BRST_CODE; // the delivery groups of those stores
inline int GI_SEL_BR_CNT = 0;

/// The index of that filter's first branch: 1 behind a head office's "all" item, else 0.
inline int GI_BR_FILTER_FIRST = 0;
