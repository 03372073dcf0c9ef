#include "callerid_messages_printing/messages/MSGLISTU.h"

#include "callerid_messages_printing/messages/MessageRequests.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/User.h"
#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "core/uTcpClient.h"
#include "widgets/Layouts.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace messages {
namespace {

constexpr int LongestReplyBytes = 500;

int buttonWidth(const QString& caption)
{
    if (caption.size() >= 1 && caption.size() <= 5)
        return 103;
    if (caption.size() >= 6 && caption.size() <= 8)
        return 150;
    return 200;
}

bool isNoticeLink(int linkType)
{
    return linkType >= 2 && linkType <= 5;
}

} // namespace

TFRM_MSGLIST::TFRM_MSGLIST(QWidget* parent)
    : Popup("메세지", parent, Centre::OnScreen)
    , CTV_MESSAGE(makeNamed<Grid<MessageRow>>(
          "CTV_MESSAGE",
          messageColumns({MessageField::PutDate, MessageField::ViewType, MessageField::TypeCode, MessageField::Title,
                          MessageField::Content},
                         2),
          GridOptions{.rowHeight = 44, .sortable = false}))
    , CTE_TITLE(makeEdit("CTE_TITLE", {.maxLength = 50, .readOnly = true}))
    , CTE_GROUP(makeEdit("CTE_GROUP", {.readOnly = true}))
    , CMM_BODY(makeMemo("CMM_BODY"))
    , CTE_SEND_MSG(makeEdit("CTE_SEND_MSG", {.placeholder = "메세지입력", .maxLength = 300}))
{
    setObjectName("FRM_MSGLIST");
    titleBar()->setObjectName("cxGroupBox37");
    CMM_BODY->setReadOnly(true);
    cgbMessageReplyBox = makePanel("cgbMessageReplyBox", makeForm({{"메세지입력", CTE_SEND_MSG}}));

    LayoutItems bar{Stretch{}};
    for (int index = 0; index < 3; ++index) {
        m_buttons[index] = makeButton("cxButton" + QString::number(index + 1), "버튼" + QString::number(index + 1),
                                      index == 0 ? Look::Primary : Look::Normal);
        bar.append(m_buttons[index]);
        if (index < 2) {
            m_separators[index] = makeLabel(index == 0 ? "cxLabel1" : "cxLabel3", "|", Look::Muted);
            bar.append(m_separators[index]);
        }
        onClick(m_buttons[index], this, [this, index] { answerMessage(index); });
    }
    cxGroupBox4 = new QWidget;
    cxGroupBox4->setObjectName("cxGroupBox4");
    cxGroupBox4->setLayout(makeRow(bar));

    setContent(makeColumn({grow(CTV_MESSAGE, 3), makeForm({{"제목", CTE_TITLE}, {"입력자 그룹명", CTE_GROUP}}),
                           grow(CMM_BODY, 2), cgbMessageReplyBox, cxGroupBox4}));
    resize(720, 620);
    clearDetail();
    cxGroupBox4->hide();
    cgbMessageReplyBox->hide();

    connectGuarded(CTV_MESSAGE, &GridView::cellClicked, this, "CTV_MESSAGECellClick",
                   [this] { CTV_MESSAGEFocusedRecordChanged(); });
    connectGuarded(CTV_MESSAGE, &GridView::focusedRecordChanged, this, "CTV_MESSAGEFocusedRecordChanged",
                   [this] { CTV_MESSAGEFocusedRecordChanged(); });
}

void TFRM_MSGLIST::proc_Add_Msg(const TMSG_LIST& message)
{
    const QString msgNo = message.MSG_NO.trimmed();
    const int row = rowOf(msgNo);
    if (row >= 0) {
        if (message.CONF_YN == "Y" && CTV_MESSAGE->record(row).message.CONF_YN == "N") {
            // Confirmed elsewhere.
            removeConfirmedRow(msgNo);
            return;
        }
        // The copy that arrived is the one shown and answered.
        CTV_MESSAGE->replace(row, {CTV_MESSAGE->record(row).number, message});
        const QScopedValueRollback selecting(m_selecting, true);
        CTV_MESSAGE->focusRecord(row);
        proc_Select_Msg(message);
        return;
    }
    if (message.CONF_YN != "N")
        return;
    const int added = CTV_MESSAGE->append({CTV_MESSAGE->recordCount() + 1, message});
    const QScopedValueRollback selecting(m_selecting, true);
    CTV_MESSAGE->focusRecord(added);
    proc_Select_Msg(message);
}

void TFRM_MSGLIST::removeConfirmed(const QString& linkSequence)
{
    // An empty link would take whichever message has none.
    if (linkSequence.trimmed().isEmpty())
        return;
    for (int row = 0; row < CTV_MESSAGE->recordCount(); ++row) {
        if (CTV_MESSAGE->record(row).message.CON_SEQ_NO.trimmed() == linkSequence.trimmed()) {
            removeConfirmedRow(CTV_MESSAGE->record(row).message.MSG_NO.trimmed());
            return;
        }
    }
}

void TFRM_MSGLIST::removeConfirmedRow(const QString& msgNo)
{
    removeRow(msgNo);
    // The buttons shown were that message's; they must not act on another one. Another row leaves the one shown as it
    // is.
    if (msgNo == m_selected) {
        clearDetail();
        cxGroupBox4->hide();
        selectFirstOrHide();
    }
}

void TFRM_MSGLIST::proc_Select_Msg(const TMSG_LIST& message)
{
    CTE_TITLE->setText(message.MSG_TITLE);
    CTE_GROUP->setText(senderWord(message.SND_GRP_TYPE) + "[" + message.SND_GRP_CODE.trimmed() + "]");
    CMM_BODY->setPlainText(message.MSG_CONTENT);
    cxGroupBox4->hide();
    m_selected = message.MSG_NO.trimmed();
    CTE_SEND_MSG->clear();

    const std::array<std::pair<QString, QString>, 3> buttons{{{message.BTN_1_TYPE, message.BTN_1_TEXT},
                                                              {message.BTN_2_TYPE, message.BTN_2_TEXT},
                                                              {message.BTN_3_TYPE, message.BTN_3_TEXT}}};
    const int width = buttonWidth(message.BTN_1_TEXT);
    for (int index = 0; index < 3; ++index) {
        const auto& [kind, caption] = buttons[index];
        m_actions[index] = {kind.trimmed(), message.CON_TYPE, message.CON_SEQ_NO, message.ADD_VALUE_1};
        m_buttons[index]->setText(escapeMnemonics(caption));
        m_buttons[index]->setFixedWidth(width);
        m_buttons[index]->setVisible(!kind.trimmed().isEmpty() && kind.trimmed() != ButtonKind::AwaitsConfirmation);
    }
    m_separators[0]->setVisible(!m_buttons[1]->isHidden());
    m_separators[1]->setVisible(!m_buttons[2]->isHidden());
    cxGroupBox4->show();
    cgbMessageReplyBox->setVisible(message.VIEW_TYPE == ViewType::Reply);
    if (message.VIEW_TYPE == ViewType::Reply && isVisible())
        CTE_SEND_MSG->setFocus();

    // Such a message asks for its first button at once, but only once: an answer that gets no reply stays listed.
    if (message.MSG_TYPE_CD.startsWith(u'3') && !m_pressedAtOnce.contains(m_selected)) {
        m_pressedAtOnce.insert(m_selected);
        answerMessage(0);
    }
}

void TFRM_MSGLIST::answerMessage(int button)
{
    cxGroupBox4->setEnabled(false);
    const auto enableBar = qScopeGuard([this] { cxGroupBox4->setEnabled(true); });
    // The buttons carry the actions of the message shown; when that one has left the list, they act on nothing.
    const QString msgNo = m_selected;
    if (rowOf(msgNo) < 0) {
        clearDetail();
        cxGroupBox4->hide();
        selectFirstOrHide();
        return;
    }
    const TMSG_LIST message = CTV_MESSAGE->record(rowOf(msgNo)).message;
    const ButtonAction action = m_actions.at(button);
    // What the operator saw when pressing; under the question a poll may show another message.
    const QString shownTitle = CTE_TITLE->text();
    const QString typedReply = CTE_SEND_MSG->text();

    bool answered = false;
    if (action.kind == ButtonKind::OpenLink) {
        if (!openLink(action, message))
            return;
    } else if (action.kind != ButtonKind::Dismiss && action.kind != ButtonKind::AwaitsConfirmation) {
        if (message.MSG_TYPE_CD == MessageType::PayTransfer && action.kind == "Y"
            && !askYesNo("페이 송금에 동의하십니까?"))
            return;
        // Polls go on under the question; a message confirmed meanwhile is answered no more.
        if (rowOf(msgNo) < 0)
            return;
        TMSG_LIST answer;
        answer.MSG_NO = message.MSG_NO;
        answer.MSG_TYPE_CD = message.MSG_TYPE_CD;
        answer.MSG_TITLE = shownTitle;
        answer.MSG_CONTENT = typedReply;
        answer.BTN_1_TYPE = action.kind;
        answer.CON_TYPE = action.linkType;
        answer.CON_SEQ_NO = action.linkSequence;
        answer.RCV_GRP_TYPE = message.SND_GRP_TYPE;
        answer.RCV_GRP_CODE = message.SND_GRP_CODE;
        answer.RCV_GRP_ID = message.SND_GRP_ID;
        answer.RCV_DEVICE_ID = message.SND_DEVICE_ID;
        answer.RCV_DEVICE_TYPE = message.SND_DEVICE_TYPE;
        answer.SND_GRP_TYPE = USER_INFO.userType();
        answer.SND_GRP_CODE = USER_INFO.USER_CODE;
        answer.SND_GRP_ID = USER_INFO.ID;
        answer.SND_DEVICE_ID = USER_INFO.HS;
        answer.SND_DEVICE_TYPE = "C";
        if (action.kind == ButtonKind::TextReply) {
            if (typedReply.toUtf8().size() > LongestReplyBytes) {
                ShowMsgBox("답장메세지 내용을 줄이세요");
                CTE_SEND_MSG->setFocus();
                return;
            }
            answer.SND_DEVICE_ID = USER_INFO.MC;
        }
        answered = true;
        proc_Send_Answer(answer);
    }
    if (!answered)
        removeRow(msgNo);
    clearDetail();
    cxGroupBox4->hide();
    selectFirstOrHide();
}

bool TFRM_MSGLIST::proc_Send_Answer(const TMSG_LIST& answer)
{
    bool replied = false;
    const Request request = answerRequest(answer);
    guarded(request.id, [&] {
        const Reply reply = SendRequest(request);
        if (!reply.received) {
            WriteLog(request.id + " ERR[NO RESULT]");
            ShowMsgBox(LAN_NET_FAIL);
            return;
        }
        replied = true;
        removeRow(answer.MSG_NO.trimmed());
        if (reply.ok())
            ShowMsgBox(LAN_SUCCEEDED);
        else
            ShowMsgBox(LAN_FAILED + "\n" + reply.message, MsgKind::Error);
    });
    return replied;
}

bool TFRM_MSGLIST::openLink(const ButtonAction& action, const TMSG_LIST& message)
{
    const int linkType = toInt(action.linkType, 0);
    if (linkType == 1) {
        const QString todayNumber = QString::number(toInt(action.linkSequence.mid(6, 6), 0));
        return openOrder({action.linkSequence.trimmed(), action.addValue.trimmed(), todayNumber});
    }
    if (isNoticeLink(linkType))
        emit noticeLinkOpened(message.MSG_TYPE_CD, action.linkSequence.trimmed());
    return true;
}

void TFRM_MSGLIST::selectFirstOrHide()
{
    if (CTV_MESSAGE->recordCount() == 0) {
        m_selected.clear();
        hide();
        return;
    }
    const QScopedValueRollback selecting(m_selecting, true);
    CTV_MESSAGE->focusRecord(0);
    proc_Select_Msg(CTV_MESSAGE->record(0).message);
}

void TFRM_MSGLIST::clearDetail()
{
    CTE_TITLE->clear();
    CTE_GROUP->clear();
    CMM_BODY->clear();
}

int TFRM_MSGLIST::rowOf(const QString& msgNo) const
{
    if (msgNo.isEmpty())
        return -1;
    for (int row = 0; row < CTV_MESSAGE->recordCount(); ++row) {
        if (CTV_MESSAGE->record(row).message.MSG_NO.trimmed() == msgNo)
            return row;
    }
    return -1;
}

void TFRM_MSGLIST::removeRow(const QString& msgNo)
{
    const QScopedValueRollback selecting(m_selecting, true);
    CTV_MESSAGE->remove(rowOf(msgNo));
}

void TFRM_MSGLIST::CTV_MESSAGEFocusedRecordChanged()
{
    if (m_selecting)
        return;
    if (const MessageRow* row = CTV_MESSAGE->focusedRecord(); row && row->message.MSG_NO.trimmed() != m_selected)
        proc_Select_Msg(row->message);
}

} // namespace messages
