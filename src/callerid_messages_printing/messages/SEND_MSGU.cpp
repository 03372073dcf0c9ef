/*
 * Lets the operator write the body of a message whose recipient the caller has already chosen.
 * compose() keeps a copy of the draft and shows an emptied window; sendMessage() completes that
 * copy, sends it and hides the window.
 */
#include "callerid_messages_printing/messages/SEND_MSGU.h"

#include "callerid_messages_printing/messages/MessageRequests.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "widgets/Layouts.h"

namespace messages {
namespace {

constexpr int LongestBodyBytes = 500;

} // namespace

TFRM_SEND_MSG::TFRM_SEND_MSG(QWidget* parent)
    : Popup("메세지", parent, Centre::OnScreen)
    , CTE_TITLE(makeEdit("CTE_TITLE", {.maxLength = 50}))
    , CMM_BODY(makeMemo("CMM_BODY", 300))
{
    setObjectName("FRM_SEND_MSG");
    titleBar()->setObjectName("cxGroupBox37");
    // The title row and the choice of recipients are never shown; the caller has chosen the recipient.
    CTE_TITLE->setParent(this);
    CTE_TITLE->hide();
    CMM_BODY->setPlaceholderText("보낼 메세지를 입력하세요");
    QPushButton* send = makeButton("cxButton1", "메세지전송", Look::Primary, "send");
    QPushButton* close = makeButton("cxButton2", "닫기");
    setContent(grow(CMM_BODY), {send, close});
    resize(420, 300);
    onClick(send, this, &TFRM_SEND_MSG::sendMessage);
    // The local button is also named close, so this-> is needed to reach the window's method.
    onClick(close, this, [this] { this->close(); });
}

void TFRM_SEND_MSG::compose(const MessageDraft& draft)
{
    m_draft = draft;
    CTE_TITLE->clear();
    CMM_BODY->clear();
    popUp();
    CMM_BODY->setFocus();
}

void TFRM_SEND_MSG::sendMessage()
{
    // The title field is hidden and compose() empties it, so the title goes out empty unless code
    // fills the field.
    m_draft.gMsg.MSG_TITLE = CTE_TITLE->text();
    m_draft.gMsg.MSG_CONTENT = CMM_BODY->committedText();
    // Counts UTF-8 bytes, not characters. A Hangul syllable takes three, so 166 of them (498
    // bytes) pass and 167 (501) are refused, with the window left open and the text in place.
    if (m_draft.gMsg.MSG_CONTENT.toUtf8().size() > LongestBodyBytes) {
        ShowMsgBox("내용을 줄이세요");
        CMM_BODY->setFocus();
        return;
    }
    proc_Send_Message(m_draft.gMsg);
    hide();
}

} // namespace messages
