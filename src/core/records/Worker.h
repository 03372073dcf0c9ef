#pragma once

#include "core/records/FixedText.h"
#include "core/records/KeyedList.h"

#include <memory>

/// An order that a rider has in hand. It refers to the board's record of the order instead of copying its texts: the
/// views read the record, which `record` keeps alive and which never changes.
struct WorkerOrder {
    QString WkOrderNo;
    QStringView WkOrderStatusCD;
    QString WkOrderData;
    QStringView WkOrderReadyChangeDate;
    QString WkOrderEAddr;
    std::shared_ptr<const void> record;
};

/// What a rider on duty is doing: waiting without orders in hand, or on the road with dispatched or departed ones.
enum class WorkWait { None, Waiting, Working };

/// A rider's live state, for the board and the control maps. What the riders' counters read of every rider at every
/// poll comes first, side by side, and each rider begins a cache line: a walk over all the riders reads one line of
/// each.
struct alignas(64) TMyWorker {
    QString BrCode;
    QString WkAttendCD;
    int Wk3001Cnt = 0;
    int Wk3003Cnt = 0;
    int Wk4001Cnt = 0;
    QString HdCode;
    QString HdName;
    QString BrName;
    QString StCode;
    QString StName;
    QString WkName;
    QString WkCode;
    QString DvryTypeCD;
    QString DataStatus;
    QString WkBizNum;
    FixedText<20> WkLatY;
    FixedText<22> WkLanX; // longitude
    WorkWait WkAttendWorkWait = WorkWait::None;
    FixedText<9> WkCntMsg;
    FixedText<1> WkMapMark;    // marker state: "N" not yet drawn, "S" shown, "H" hidden
    FixedText<3> WkMapMarkBef; // the state before
    FixedText<11> WkCash;
    FixedText<30> WkCntMsgAll;
    FixedText<4> ConnectYN;
    KeyedList<WorkerOrder> WkOrders; // the orders in hand, by order number
    FixedText<20> WkTel;
    FixedText<1> GPSUseYN;
    FixedText<20> GPSAccuracy;
};

/// A phone number by which a calling rider is recognised.
struct TWK_TEL_LIST {
    FixedText<6> WK_CODE;
    FixedText<20> WK_TEL;
    FixedText<5> HD_CODE;
    FixedText<7> BR_CODE;
};

/// By rider code.
using TMyWorkerArray = KeyedList<TMyWorker>;
inline TMyWorkerArray MY_WORKER;

/// By number, without dashes.
inline KeyedList<TWK_TEL_LIST> WK_TEL_LIST;
