#pragma once

#include "core/records/Message.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"

namespace messages {

/// A message that the board or the control map has prepared for one recipient, to be written by the operator.
struct MessageDraft {
    TMSG_LIST gMsg;        ///< complete but for the title and the body
    QString gsOrdNo;       ///< the order's number of the day, kept for the caller
    QString FPOP_GRP_NAME; ///< the user's group name, kept for the caller
};

/// The window in which the operator writes a message to one recipient.
class TFRM_SEND_MSG : public Popup {
    Q_OBJECT

public:
    explicit TFRM_SEND_MSG(QWidget* parent = nullptr);

    /// Starts a message from the draft with an empty title and body, and shows the window.
    void compose(const MessageDraft& draft);

    const MessageDraft& draft() const { return m_draft; }

private:
    void sendMessage();

    MessageDraft m_draft;
    TextEdit* CTE_TITLE;
    MemoEdit* CMM_BODY;
};

} // namespace messages
