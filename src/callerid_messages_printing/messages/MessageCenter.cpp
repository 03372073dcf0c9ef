#include "callerid_messages_printing/messages/MessageCenter.h"

#include "callerid_messages_printing/messages/MSGLISTU.h"
#include "callerid_messages_printing/messages/MessageRequests.h"
#include "callerid_messages_printing/messages/MessageStore.h"
#include "core/Guard.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/Rights.h"
#include "core/SessionState.h"
#include "core/records/SettingFlag.h"
#include "core/records/User.h"
#include "core/request/RowLayout.h"
#include "core/text/Strings.h"
#include "core/uTcpClient.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "session/Sounds.h"
#include "widgets/AlertStack.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QFile>
#include <QRegularExpression>

namespace messages {
namespace {

constexpr int MessageGrade = 4;
const QString LogUploadProgram = "GULDAR.exe";

bool endsTheProgram(const TMSG_LIST& message)
{
    return message.MSG_TYPE_CD == MessageType::EndProgram || message.MSG_TYPE_CD == MessageType::EndProgramToo;
}

bool anyButtonIs(const TMSG_LIST& message, const QString& kind)
{
    return message.BTN_1_TYPE == kind || message.BTN_2_TYPE == kind || message.BTN_3_TYPE == kind;
}

/// The failure of a poll, with how far it had come.
struct PollStep {
    int reached = 0;
};

} // namespace

bool belongsInList(const TMSG_LIST& message, int iType)
{
    if (anyButtonIs(message, ButtonKind::AwaitsConfirmation) && message.CONF_YN == "N" && iType == 1)
        return true;
    static const QList<int> AwaitingTypes{1008, 1009, 1010, 2003, 4001};
    if (message.BTN_1_TYPE != ButtonKind::Dismiss && AwaitingTypes.contains(toInt(message.MSG_TYPE_CD, 0))
        && message.CONF_YN == "N")
        return true;
    return iType == 1
           && (!message.BTN_1_TYPE.isEmpty() || !message.BTN_2_TYPE.isEmpty() || !message.BTN_3_TYPE.isEmpty());
}

std::optional<std::pair<QString, QString>> logUploadDates(const QString& content)
{
    const QByteArray bytes = content.toUtf8();
    const QString from = QString::fromUtf8(bytes.mid(0, 8));
    const QString to = QString::fromUtf8(bytes.mid(9, 8));
    static const QRegularExpression EightDigits("^[0-9]{8}$");
    if (!EightDigits.match(from).hasMatch() || !EightDigits.match(to).hasMatch())
        return std::nullopt;
    return std::pair{from, to};
}

MessageCenter::MessageCenter(AlertStack& alerts)
    : DAW_MNG(alerts)
    , FRM_MSGLIST(std::make_unique<TFRM_MSGLIST>())
    , AdvToolPanel2(std::make_unique<QWidget>())
    , CTV_MESSAGE(makeNamed<Grid<MessageRow>>(
          "CTV_MESSAGE",
          messageColumns({MessageField::PutDate, MessageField::TypeCode, MessageField::Title, MessageField::Content,
                          MessageField::SenderType, MessageField::SenderDeviceType, MessageField::ModDate,
                          MessageField::Confirmed, MessageField::ReceiverType, MessageField::ReceiverId})))
{
    AdvToolPanel2->setObjectName("AdvToolPanel2");
    CTV_MESSAGE->sortBy("MSG_0", Qt::DescendingOrder);
    QPushButton* search = makeButton("cbtnMessageTargetSearch", "검색", Look::Secondary, "send");
    fill(AdvToolPanel2.get(), makeColumn({makeRow({Stretch{}, search}), grow(CTV_MESSAGE)}));
    onClick(search, this, [this] { emit multiSendRequested(); });
    connectGuarded(CTV_MESSAGE, &GridView::cellClicked, this, "CTV_MESSAGECellClick", [this] {
        if (const MessageRow* row = CTV_MESSAGE->focusedRecord()) {
            if (const TMSG_LIST* message = MSG_LIST.find(row->message.MSG_NO.trimmed()))
                proc_Process_Message(*message, false, 0);
        }
    });
}

MessageCenter::~MessageCenter() = default;

void MessageCenter::proc_CHECK_Message()
{
    GI_MSG_CHK_CNT = -1;
    const bool withKey = !GS_MSG_KEY.isEmpty();
    const int iType = withKey ? 1 : 0;
    PollStep step;
    int counted = 0;
    try {
        const Replies replies = SendRequestList(messagePollRequest(GS_MSG_KEY));
        if (replies.empty()) {
            WriteLog("MG00_01_V01 ERR[NO RESULT]");
            return;
        }
        for (const Reply& packet : replies) {
            step.reached = 1;
            if (!packet.ok()) {
                WriteLog("MG00_01_V01 is Fail " + packet.code + ":" + packet.message);
                break;
            }
            if (&packet == &replies.front())
                GS_MSG_KEY = packet.value;
            step.reached = 2;
            for (const Row& row : messageLayout().wholeRows("MG00_01_V01", packet.rows)) {
                step.reached = 4;
                // The key has moved on already, so a broken row must not take the rows after it with it.
                std::optional<TMSG_LIST> read;
                try {
                    read = messageFromFields(row.fields());
                } catch (const std::out_of_range& error) {
                    WriteLog("ProcNum:4:MG00_01_V01 Exception Err " + QString::fromStdString(error.what()));
                    continue;
                }
                const TMSG_LIST& message = *read;
                if (!CheckAuthGrade(MessageGrade) && !endsTheProgram(message))
                    continue;
                const QString msgNo = message.MSG_NO.trimmed();
                int index = MSG_LIST.indexOf(msgNo);
                if (index >= 0 && !(message.MOD_DATE > MSG_LIST[index].MOD_DATE))
                    continue;
                if (index < 0) {
                    MSG_LIST.add(msgNo, message);
                    index = MSG_LIST.size() - 1;
                    CTV_MESSAGE->append({index + 1, message});
                }
                ++counted;
                MSG_LIST[index] = message;
                proc_Process_Message(message, true, iType);
                store(index, message);
                step.reached = 7;
            }
            step.reached = 3;
        }
        step.reached = 9;
        ENV_INI->writeString("Msg", USER_INFO.ID, GS_MSG_KEY);
    } catch (const std::exception& error) {
        WriteLog("ProcNum:" + QString::number(step.reached) + ":MG00_01_V01 Exception Err "
                 + QString::fromStdString(error.what()));
        return;
    }
    if (counted == 0)
        return;
    proc_Save_Message();
    WriteLog("Message 06");
    if (withKey && SettingFlag::isOn(USER_SET.Alarm_Message.trimmed()))
        session::proc_playsound(session::Sound::Notice);
    if (FRM_MSGLIST->rowCount() > 0 && !FRM_MSGLIST->isVisible()) {
        showList();
        WriteLog("Message 07");
    }
}

void MessageCenter::proc_Process_Message(const TMSG_LIST& message, bool bChkTer, int iType)
{
    if (endsTheProgram(message) && bChkTer && GB_MSG_READY) {
        emit shutdownRequested(message.MSG_CONTENT + "\r\n" + "프로그램을 종료합니다.");
        return;
    }
    if (message.MSG_TYPE_CD == MessageType::UploadLogs) {
        if (bChkTer && message.MSG_CONTENT.toUtf8().size() > 16) {
            if (const auto dates = logUploadDates(message.MSG_CONTENT))
                proc_ExcuteLogUpload(dates->first, dates->second, message.MSG_NO.trimmed());
            else
                WriteLog("proc_ExcuteLogUpload: no dates in " + message.MSG_NO.trimmed());
        }
        return;
    }
    if (message.VIEW_TYPE == ViewType::Toast) {
        if (iType == 1)
            DAW_MNG.show(senderWord(message.SND_GRP_TYPE) + "[" + message.SND_GRP_CODE.trimmed()
                             + "]:" + message.MSG_TITLE,
                         message.MSG_CONTENT);
        return;
    }
    if (belongsInList(message, iType)) {
        FRM_MSGLIST->proc_Add_Msg(message);
        emit mainWindowWanted();
        return;
    }
    if (message.CONF_YN == "Y")
        logErrorAs("main proc_Process_Message error:", [&] { FRM_MSGLIST->removeConfirmed(message.CON_SEQ_NO); });
}

void MessageCenter::proc_Load_Message()
{
    forgetAll();
    QFile file(GS_MSG_FILE);
    if (!GS_MSG_FILE.isEmpty() && file.open(QIODevice::ReadOnly)) {
        try {
            const std::vector<TMSG_LIST> saved = readStore(file.readAll());
            for (const TMSG_LIST& message : saved) {
                const int index = MSG_LIST.size();
                MSG_LIST.add(message.MSG_NO.trimmed(), message);
                CTV_MESSAGE->append({index + 1, message});
                proc_Process_Message(message, false, 0);
            }
        } catch (const std::exception& error) {
            WriteLog("proc_Load_Message Exception Err " + QString::fromStdString(error.what()));
            forgetAll();
            GS_MSG_KEY.clear();
            proc_CHECK_Message();
            return;
        }
        GS_MSG_KEY = ENV_INI->readString("Msg", USER_INFO.ID);
    }
    proc_CHECK_Message();
    if (FRM_MSGLIST->rowCount() > 0)
        showList();
}

void MessageCenter::proc_Save_Message()
{
    logErrorAs("proc_Save_Message Err:", [&] {
        std::vector<TMSG_LIST> messages;
        for (TMSG_LIST& message : MSG_LIST) {
            message.MSG_CONTENT = QString(message.MSG_CONTENT).remove(u'\r');
            messages.push_back(message);
        }
        platform::replaceFile(GS_MSG_FILE, storeText(messages));
    });
}

void MessageCenter::proc_ExcuteLogUpload(const QString& from, const QString& to, const QString& msgNo)
{
    if (GS_CALOG.trimmed().isEmpty())
        return;
    // Each value is an argument of its own, so that nothing in a message reaches a command line.
    if (!platform::startProgram(GS_EXE_PATH + LogUploadProgram,
                                {USER_INFO.USER_SEQ_NO.trimmed(), USER_INFO.DEV_SEQ_NO.trimmed(),
                                 USER_INFO.USER_CODE.trimmed(), GS_CALOG.trimmed(), from, to, msgNo}))
        WriteLog("LogUpload could not be started: " + GS_EXE_PATH + LogUploadProgram);
}

void MessageCenter::showList()
{
    FRM_MSGLIST->popUp();
}

void MessageCenter::store(int index, const TMSG_LIST& message)
{
    CTV_MESSAGE->replace(index, {index + 1, message});
}

void MessageCenter::forgetAll()
{
    MSG_LIST.clear();
    CTV_MESSAGE->clear();
}

} // namespace messages
