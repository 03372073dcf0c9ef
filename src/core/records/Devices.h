#pragma once

#include "core/records/FixedText.h"
#include "core/records/SettingFlag.h"

#include <QStringList>

#include <array>

/// The settings of a receipt printer.
struct TPRINT_SET {
    bool USE_YN = false;
    int IGUBUN = 0;     // printer make
    int ITYPE = 0;      // connection
    QString PRTNAME;    // port name, address or printer name
    FixedText<10> RATE; // baud rate or TCP port
    FixedText<1> PRT_TYPE;
    FixedText<1> PRT_ST_1001;
    FixedText<1> PRT_ST_2001;
    FixedText<1> PRT_ST_1002;
    FixedText<1> PRT_ST_4001;
    FixedText<1> PRT_ST_1002_1;
    FixedText<5> PRT_STAT;
    FixedText<1> TPRT_ST_1001;
    FixedText<1> TPRT_ST_2001;
    FixedText<1> TPRT_ST_1002;
    FixedText<1> TPRT_ST_4001;
    FixedText<1> TPRT_ST_1002_1;
    FixedText<5> TPRT_STAT;
    FixedText<4> PRT_OUT;
    FixedText<1> PRT_OUT_ST_ADDR;
    FixedText<1> BM_NO_PRT;
    FixedText<15> PRT_GRP;
    FixedText<1> GOODS_BIG;
    FixedText<1> MEMO_BIG;
    FixedText<1> BIZNAME;
    FixedText<1> CEONAME;
    FixedText<1> BIZNO;
};

/// The values of a printer's one-character switches, as the settings file keeps them.
namespace PrinterFlag = SettingFlag;

/// How a printer prints (`PRT_TYPE`).
namespace PrintMode {
inline const QString Automatic = "0";
inline const QString Manual = "1";
} // namespace PrintMode

/// Which modifications of an order a printer prints (`PRT_ST_1002_1`, `TPRT_ST_1002_1`).
namespace ModifiedReceipts {
inline const QString Every = "1";
inline const QString ChangedGoodsOnly = "2";
} // namespace ModifiedReceipts

/// The settings of the network caller-ID server.
struct TCID_INFO {
    FixedText<1> Use_yn;
    int IGubun = 0; // frame mode
    FixedText<15> SERVER_IP;
    int Port = 0;
    FixedText<30> NaeSun; // extension numbers
    QString SVR_NAME;
    FixedText<1> Auto_Search;
};

/// The telecom caller-ID account.
struct TCID_KT_INFO {
    FixedText<1> Use_yn;
    QString ID;
    QString PW;
    FixedText<1> LOGIN;
};

/// The settings of a serial caller-ID device.
struct TCOM_CID_INFO {
    static constexpr int LineCount = 8;

    FixedText<1> Use_yn;
    int iType = 0; // model
    FixedText<100> COMNAME;
    FixedText<10> Rate;
    std::array<FixedText<10>, LineCount> CH;   // the store code of each line; line 1 is element 0
    std::array<FixedText<100>, LineCount> MSG; // a description of each line
};

/// The link to the delivery apps.
struct TDELIVERY_SET {
    bool USE_YN = false;
    int ITYPE = 0;
    FixedText<7> DEF_STNO;
    QStringList BST_NAME_LIST;
    QStringList ST_NO_LIST;
};

/// The link to an outside POS.
struct TSOLBI_INFO {
    FixedText<1> USE_YN;
    FixedText<10> StoreId;
    FixedText<5> PosNum;
    int SaleAmt = 0;
    int CardAmt = 0;
    int CashAmt = 0;
    QStringList slGoods;
};

inline std::array<TPRINT_SET, 4> PRINT_SET;
inline TCID_INFO CID_INFO;
inline TCID_KT_INFO CID_KT_INFO;
inline std::array<TCOM_CID_INFO, 2> COM_CID_INFO;
inline std::array<TCOM_CID_INFO, 3> COM_CID_INFO_B; // the third serves the delivery-app link
inline TDELIVERY_SET DELIVERY_SET;
inline TSOLBI_INFO SOLBI_INFO;
