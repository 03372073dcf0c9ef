#pragma once

#include "core/records/FixedText.h"

#include <vector>

/// An entry of the server's common code table.
struct TCOM_CODE_LIST {
    FixedText<20> SY_CODE; // code group
    QString SY_NAME;
    FixedText<100> DT_CODE; // code
    QString DT_NAME;
    FixedText<14> MOD_DATE;
    FixedText<7> VIEW_ORDER;
    FixedText<2> PARENT_SY_CODE;
    FixedText<4> PARENT_DT_CODE;
    QString DT_VALUE;
    QString DT_VALUE2;
    FixedText<1> DATA_STATUS;
};

/// An entry of the server's configuration.
struct TCONFIG_CODE_LIST {
    FixedText<20> CFG_TYPE;
    QString CFG_NAME;
    FixedText<100> CFG_VALUE;
    FixedText<20> REF_CODE;
    FixedText<14> MOD_DATE;
    FixedText<1> DATA_STATUS;
};

inline std::vector<TCOM_CODE_LIST> COM_CODE_LIST;
inline std::vector<TCONFIG_CODE_LIST> CONFIG_CODE_LIST;
