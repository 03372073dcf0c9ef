#pragma once

#include "callerid_messages_printing/messages/MessageRow.h"

#include <QObject>

#include <memory>

class AlertStack;

namespace messages {

class TFRM_MSGLIST;

/// Whether a message that is not a desktop alert waits in the message list.
bool belongsInList(const TMSG_LIST& message, int iType);

/// The two log-upload dates of a "7011" message, "yyyymmdd" + a separator + "yyyymmdd"; nothing when either is not
/// eight digits.
std::optional<std::pair<QString, QString>> logUploadDates(const QString& content);

/// The server's messages to this login: the poll, the file that keeps them, and what each one makes happen.
/// MSG_LIST and the main window's message grid hold the same messages in the same order.
class MessageCenter : public QObject {
    Q_OBJECT

public:
    explicit MessageCenter(AlertStack& alerts);
    ~MessageCenter() override;

    /// Every GI_MSG_CHK_TICKS seconds.
    void proc_CHECK_Message();
    /// Replays the messages saved under this login, then polls.
    void proc_Load_Message();
    /// bChkTer lets a message end the program or upload the logs; iType 1 is a poll with a key, which alerts.
    void proc_Process_Message(const TMSG_LIST& message, bool bChkTer, int iType);

    TFRM_MSGLIST& list() const { return *FRM_MSGLIST; }
    /// The main window's panel "메세지": the grid of every message and the button for messages to many.
    QWidget& panel() const { return *AdvToolPanel2; }
    Grid<MessageRow>& grid() const { return *CTV_MESSAGE; }
    const QString& syncKey() const { return GS_MSG_KEY; }

signals:
    void shutdownRequested(const QString& text);
    /// A listed message brings the main window up.
    void mainWindowWanted();
    /// The panel's "검색".
    void multiSendRequested();

private:
    void proc_Save_Message();
    void proc_ExcuteLogUpload(const QString& from, const QString& to, const QString& msgNo);
    void showList();
    void store(int index, const TMSG_LIST& message);
    void forgetAll();

    AlertStack& DAW_MNG;
    std::unique_ptr<TFRM_MSGLIST> FRM_MSGLIST;
    std::unique_ptr<QWidget> AdvToolPanel2;
    Grid<MessageRow>* CTV_MESSAGE;
    QString GS_MSG_KEY;
};

} // namespace messages
