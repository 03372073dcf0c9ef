#pragma once

#include "core/records/FixedText.h"
#include "core/records/KeyedList.h"

#include <vector>

/// A message, its fields in the order of the server's rows.
struct TMSG_LIST {
    FixedText<20> MSG_NO;
    FixedText<20> PUT_DATE;
    FixedText<1> CHNL_TYPE;
    FixedText<1> VIEW_TYPE;
    FixedText<4> MSG_TYPE_CD;
    QString MSG_TITLE;
    QString MSG_CONTENT;
    FixedText<1> BTN_1_TYPE;
    QString BTN_1_TEXT;
    FixedText<1> BTN_2_TYPE;
    QString BTN_2_TEXT;
    FixedText<1> BTN_3_TYPE;
    QString BTN_3_TEXT;
    FixedText<1> CON_TYPE;
    FixedText<20> CON_SEQ_NO;
    QString ADD_VALUE_1;
    QString ADD_VALUE_2;
    QString ADD_VALUE_3;
    FixedText<1> SND_GRP_TYPE;
    FixedText<7> SND_GRP_CODE;
    FixedText<20> SND_GRP_ID;
    FixedText<40> SND_DEVICE_ID;
    FixedText<1> SND_DEVICE_TYPE;
    FixedText<50> MSG_SOUND;
    FixedText<14> MOD_DATE;
    FixedText<1> CONF_YN;
    FixedText<1> RCV_GRP_TYPE;
    FixedText<7> RCV_GRP_CODE;
    FixedText<20> RCV_GRP_ID;
    FixedText<40> RCV_DEVICE_ID;
    FixedText<1> RCV_DEVICE_TYPE;
};

/// A notice.
struct TNotice {
    QString ARTICLE_TYPE;
    QString ARTICLE_TITLE;
    QString ARTICLE_BODY;
    FixedText<1> PUT_GRP_TYPE;
    FixedText<7> PUT_GRP_CODE;
    QString PUT_GRP_NAME;
    FixedText<20> PUT_DATE;
    FixedText<15> SEQ_NO;
    bool bRead = false;
    bool bDel = false;
};

// The codes of a message.
namespace messages {

namespace ViewType {
inline const QString Toast = "1";
inline const QString Box = "2";
inline const QString Reply = "3";
} // namespace ViewType

namespace ButtonKind {
inline const QString Dismiss = "1";
inline const QString OpenLink = "2";
inline const QString AwaitsConfirmation = "3";
inline const QString TextReply = "4";
} // namespace ButtonKind

namespace MessageType {
inline const QString OrderMessage = "4001";
inline const QString EndProgram = "7001";
inline const QString EndProgramToo = "7002";
inline const QString UploadLogs = "7011";
inline const QString PayTransfer = "2003";
} // namespace MessageType

} // namespace messages

/// By message number.
inline KeyedList<TMSG_LIST> MSG_LIST;

inline std::vector<TNotice> NOTICE_LIST;
inline std::vector<TNotice> NOTICE_LIST2; // the pinned ones
