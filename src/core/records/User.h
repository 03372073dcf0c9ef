#pragma once

#include "core/Codes.h"
#include "core/records/DeliveryGroup.h"
#include "core/records/FixedText.h"

#include <QColor>
#include <QStringList>

/// The logged-in user and the session.
struct TUSER_INFO {
    QString ID;
    FixedText<50> NM;
    QString PW;
    FixedText<5> HD;
    FixedText<7> BR;
    FixedText<7> ST;
    FixedText<1> DATA_STATUS;
    FixedText<1> LV;
    FixedText<40> MC; // "[A]" and the machine serial
    FixedText<15> IP;
    FixedText<15> HS;
    FixedText<15> USER_SEQ_NO;
    FixedText<4> USER_TYPE_CD; // the user type and a three-digit grade
    FixedText<10> DEV_SEQ_NO;
    QString GRP_NAME;
    FixedText<10> GRP_CASH;
    FixedText<10> CASH_DEPOSIT; // the part of the cash that cannot be sent
    QString IMG_TITLE_FILE;
    FixedText<20> IMG_TITLE_MOD_DATE;
    FixedText<15> AUTH_TEL;
    FixedText<1> TERMS_YN;
    FixedText<6> OWNER_BIRTH;
    FixedText<20> ST_LAT_Y;
    FixedText<20> ST_LNG_X;
    FixedText<10> GRADE_CNT;
    FixedText<10> GRADE_SUM;
    FixedText<8> ORD_WORK_TIME;
    FixedText<1> MULTI_TYPE;
    FixedText<7> MASTER_ST_CODE;
    FixedText<1> PIN_NUM_YN;
    FixedText<4> MNG_DVRY_TYPE_CD; // the delivery group that the user manages
    FixedText<1> DVRY_MNG_YN;
    TDVRY_LIST MNG_DVRY_INFO;
    FixedText<1> CHARGE_POS_YN;
    QStringList SL_GRP_KEYNO;
    FixedText<7> BR_ST_CODE; // the master store of the user's branch
    FixedText<4> ST_DVRY_TYPE_CD;
    FixedText<10> CHARGE_DAY_POS;
    FixedText<8> CHARGE_S_DAY_POS;
    FixedText<8> CHARGE_POS_ST;
    TDVRY_LIST ST_DVRY_INFO;
    bool AllClose = false;
    FixedText<2> LOGIN;
    FixedText<20> VBank; // virtual account number
    QString VBank_Name;
    FixedText<4> VBank_Code;
    FixedText<5> Major;
    FixedText<5> Minor;
    FixedText<5> Release;
    FixedText<5> Build;
    int Ord_Read = 0;
    FixedText<1> GUBUN; // see RunMode
    FixedText<1> GUBUN_MODE;
    FixedText<7> USER_CODE; // the user's head-office or branch code, by user type
    FixedText<1> BR_DVRY_YN;
    FixedText<20> ST_MSG_SYNC_DT;
    FixedText<1> TRS_APP_USE;
    int SAMEDAY_NORMAL_TYPE = 0;
    int SAMEDAY_GANSUN_TYPE = 0;
    int SAMEDAY_JISUN_TYPE = 0;
    FixedText<15> CASH_OSTD; // outstanding cash
    bool HDBR_MASTER_YN = false;
    FixedText<1> MAP_GUBUN;
    FixedText<1> GRP_STATUS;
    int UserAuthGrade = 0; // a smaller number holds more rights

    /// See UserType.
    QString userType() const { return USER_TYPE_CD.left(1); }
    bool isOfficeUser() const { return userType() == UserType::HeadOffice || userType() == UserType::Branch; }
};

/// The user's local options, kept in the settings file.
struct TUSER_SET {
    FixedText<1> SaveId;
    FixedText<1> SavePw;
    FixedText<1> MuteSound;
    FixedText<1> Alam_Login;
    QString Alam_MSG;
    FixedText<1> Alam_1001;
    FixedText<1> Alam_3001;
    FixedText<1> Alam_3003;
    FixedText<1> Alam_4001;
    int GoodType = 0;
    FixedText<3> StockUse;
    int ReqTime = 0;
    FixedText<1> QookStatus;
    FixedText<1> StoreCard;
    FixedText<3> GoodsAdd;
    QString Msg1;
    QString Msg2;
    QString Msg3;
    QString Msg4;
    QString Msg5;
    int TimeView = 0;
    int WkHintView = 0;
    int PossTel = 0;
    FixedText<15> PossIP;
    FixedText<15> PossKeyNum;
    int MsgClose = 0; // 1: information boxes close by themselves
    int MsgTime = 0;  // after so many milliseconds
    int WkTrUse = 0;
    FixedText<15> WkTrIp;
    int WkTrPort = 0;
    FixedText<7> WkTrBrNo;
    int WkTrNo = 0;
    int HintType = 0;
    FixedText<5> MainBrNo;
    FixedText<20> MainKeyNum;
    FixedText<4> DisTypeNum;
    int ChargeGubun = 0;
    FixedText<15> ChargeIp;
    int ChargePort = 0;
    FixedText<10> ChargeId;
    FixedText<12> ChargePw;
    int ChargeTel = 0;
    FixedText<11> ChargeViewData;
    int Widget = 0;
    int BT_USE = 0;
    FixedText<20> BT_ID;
    FixedText<20> BT_PW;
    FixedText<1> StoreTreeExpand;
    FixedText<1> MenuPopup;
    FixedText<1> AddrPopup;
    FixedText<1> NOTICE_ALAM;
    FixedText<1> ORDER_FOCUS_VIEW;
    FixedText<7> ORDER_TIME_VIEW;
    FixedText<1> NOTICE_NEW_FORM;
    FixedText<21> WORD_ADDR_NO;
    int FONT_SIZE = 0;
    int DATA_HEIGHT = 0;
    FixedText<3> VKeyboard;
    int ACC_START = 0;
    FixedText<1> SearchAutoAddr;
    FixedText<1> SearchAutoDaum;
    FixedText<1> ViewAddrDetail;
    FixedText<1> ViewWorkControlType;
    FixedText<3> Alarm_Message;
    QColor ColorNormalB;
    QColor ColorNormalF;
    QColor ColorOrdStNoChkB;
    QColor ColorOrdStNoChkF;
    QColor ColorOrdDvryNoAddrB;
    QColor ColorOrdCardCancelF;
    FixedText<3> COOK_VIEW_TYPE;
    int WorkWkControlView = 0;
    FixedText<1> AddTimeViewType; // total time since "1" the order, "2" its delivery request
    bool SEARCHNORMAL = false;    // the board lists ordinary orders ("Y" in the settings file)
    bool SEARCHSAMEDAY = false;   // the board lists same-day parcels ("Y" in the settings file)
};

inline TUSER_INFO USER_INFO;
inline TUSER_SET USER_SET;
