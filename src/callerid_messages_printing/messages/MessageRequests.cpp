#include "callerid_messages_printing/messages/MessageRequests.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/User.h"
#include "core/request/RowLayout.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"

namespace messages {

const RowLayout& noticeLayout()
{
    using enum NoticeField;
    static const RowLayout layout = RowLayout(static_cast<int>(Active) + 1)
                                        .keyedBy(SequenceNo, "Notice")
                                        .mayEndAfter({static_cast<int>(SequenceNo) + 1})
                                        .with(FieldForm::FreeText, {Kind, Title, Body, AuthorName})
                                        .with(FieldForm::Code, {AuthorCode, SequenceNo})
                                        .with(FieldForm::Flag, {AuthorType, Active})
                                        .with(FieldForm::DateTime, {PutDate});
    return layout;
}

Request messagePollRequest(const QString& syncKey)
{
    return {.id = "MG00_01_V01",
            .callType = "MSG1",
            .params = {USER_INFO.userType(), USER_INFO.HD, USER_INFO.BR, USER_INFO.ST, USER_INFO.ID, "", USER_INFO.MC,
                       syncKey}};
}

Request noticesRequest(const QString& syncKey)
{
    return {
        .id = "CS00_11_V01",
        .callType = "ADM3",
        .params = {USER_INFO.USER_TYPE_CD, USER_INFO.HD, USER_INFO.BR, USER_INFO.ST, USER_INFO.MULTI_TYPE, syncKey}};
}

Request noticeRequest(const QString& messageType, const QString& sequenceNumber)
{
    return {.id = "CS00_13_V04", .callType = "ADM3", .params = {messageType, sequenceNumber}};
}

Request answerRequest(const TMSG_LIST& m)
{
    return {.id = "MG00_02_V01",
            .callType = "MSG2",
            .params = {m.MSG_NO, m.BTN_1_TYPE, m.MSG_TYPE_CD, m.CON_SEQ_NO, m.MSG_TITLE, m.MSG_CONTENT, m.SND_GRP_TYPE,
                       m.SND_GRP_CODE, m.SND_GRP_ID, m.SND_DEVICE_ID, m.SND_DEVICE_TYPE, m.RCV_GRP_TYPE, m.RCV_GRP_CODE,
                       m.RCV_GRP_ID, m.RCV_DEVICE_ID, m.RCV_DEVICE_TYPE}};
}

Request sendRequest(const TMSG_LIST& m)
{
    return {.id = "MG00_03_V01",
            .callType = "MSG2",
            .params = {m.CHNL_TYPE,    m.VIEW_TYPE,    m.MSG_TYPE_CD, m.MSG_TITLE,     m.MSG_CONTENT,
                       m.CON_TYPE,     m.CON_SEQ_NO,   m.ADD_VALUE_1, m.ADD_VALUE_2,   m.ADD_VALUE_3,
                       m.SND_GRP_TYPE, m.SND_GRP_CODE, m.SND_GRP_ID,  m.SND_DEVICE_ID, m.SND_DEVICE_TYPE,
                       m.RCV_GRP_TYPE, m.RCV_GRP_CODE, m.RCV_GRP_ID,  m.RCV_DEVICE_ID, m.RCV_DEVICE_TYPE}};
}

SendOutcome sendQuietly(const TMSG_LIST& message, QString* serverMessage)
{
    SendOutcome outcome = SendOutcome::Failed;
    guarded("MG00_03_V01", [&] {
        const Reply reply = SendRequest(sendRequest(message));
        if (!reply.received) {
            WriteLog("MG00_03_V01 ERR[NO RESULT]");
            outcome = SendOutcome::NoReply;
            return;
        }
        if (serverMessage)
            *serverMessage = reply.message;
        outcome = reply.ok() ? SendOutcome::Sent : SendOutcome::Refused;
    });
    return outcome;
}

void proc_Send_Message(const TMSG_LIST& message)
{
    if (message.RCV_GRP_CODE.trimmed().isEmpty()) {
        ShowMsgBox("받는 대상이 정확하지 않습니다.\r\n다시 시도해주시기 바랍니다.");
        return;
    }
    QString serverMessage;
    switch (sendQuietly(message, &serverMessage)) {
    case SendOutcome::Sent:
        ShowMsgBox(LAN_SUCCEEDED);
        break;
    case SendOutcome::Refused:
        ShowMsgBox(LAN_FAILED + "\n" + serverMessage, MsgKind::Error);
        break;
    case SendOutcome::NoReply:
        ShowMsgBox(LAN_NET_FAIL);
        break;
    case SendOutcome::Failed:
        break;
    }
}

} // namespace messages
