#pragma once

#include "callerid_messages_printing/messages/MessageRow.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"

#include <QSet>

#include <array>
#include <functional>

namespace messages {

/// An order that a message links to.
struct OrderLink {
    QString orderNo;
    QString status;
    QString todayNumber;
};

/// The messages that wait for the operator, each answered with one of up to three buttons. Everything here keeps a
/// message by its number, since polls remove rows while a question is open.
class TFRM_MSGLIST : public Popup {
    Q_OBJECT

public:
    explicit TFRM_MSGLIST(QWidget* parent = nullptr);

    /// Opens the order in its modify window; false when the order is not on the board.
    std::function<bool(const OrderLink&)> openOrder = [](const OrderLink&) { return false; };

    /// Lists a message that awaits the operator, or takes it away when it was confirmed elsewhere.
    void proc_Add_Msg(const TMSG_LIST& message);
    /// The copy of a message was confirmed: its listed counterpart goes.
    void removeConfirmed(const QString& linkSequence);

    int rowCount() const { return CTV_MESSAGE->recordCount(); }
    Grid<MessageRow>& grid() const { return *CTV_MESSAGE; }

signals:
    void noticeLinkOpened(const QString& messageType, const QString& noticeNumber);

private:
    struct ButtonAction {
        QString kind;
        QString linkType;
        QString linkSequence;
        QString addValue;
    };

    void proc_Select_Msg(const TMSG_LIST& message);
    void answerMessage(int button);
    /// True when a reply came, which took the row away.
    bool proc_Send_Answer(const TMSG_LIST& answer);
    bool openLink(const ButtonAction& action, const TMSG_LIST& message);
    void selectFirstOrHide();
    void clearDetail();
    int rowOf(const QString& msgNo) const;
    void removeRow(const QString& msgNo);
    /// A message confirmed elsewhere leaves the list.
    void removeConfirmedRow(const QString& msgNo);
    void CTV_MESSAGEFocusedRecordChanged();

    Grid<MessageRow>* CTV_MESSAGE;
    TextEdit* CTE_TITLE;
    TextEdit* CTE_GROUP;
    MemoEdit* CMM_BODY;
    QWidget* cgbMessageReplyBox;
    TextEdit* CTE_SEND_MSG;
    QWidget* cxGroupBox4;
    std::array<QPushButton*, 3> m_buttons;
    std::array<QLabel*, 2> m_separators;
    std::array<ButtonAction, 3> m_actions;
    QString m_selected; ///< the number of the message shown
    QSet<QString> m_pressedAtOnce;
    bool m_selecting = false;
};

} // namespace messages
