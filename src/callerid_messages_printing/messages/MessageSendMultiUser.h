#pragma once

#include "widgets/CodeCombo.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"
#include "widgets/grid/Grid.h"

struct TMSG_LIST;

namespace messages {

enum class SendOutcome;

/// One store or rider who may receive the message.
struct MessageTarget {
    QString MTL_CHK = "N";
    QString MTL_GRP_NM;
    QString MTL_TARGET_NM;
    QString MTL_TARGET_CD;
    QString MTL_TARGET_BR_CD;
};

/// Sends one text to every ticked store or rider, one request each. Those refused stay ticked, to be sent again;
/// those without a reply are unticked, for they may have it, and told as unanswered.
class TMessageSendMultiUserFrm : public Popup {
    Q_OBJECT

public:
    explicit TMessageSendMultiUserFrm(QWidget* parent = nullptr);

    Grid<MessageTarget>& targets() const { return *cgMessageTargetList; }

private:
    void loadTargets();
    void proc_Filter_Target();
    void ccbMessageTargetAllClick();
    void MTL_CHKPropertiesEditValueChanged();
    void cbtnMessageSendClick();
    SendOutcome func_Send_Target(TMSG_LIST& message, const QString& targetCode);

    Grid<MessageTarget>* cgMessageTargetList;
    QCheckBox* ccbMessageTargetAll;
    QRadioButton* crbMsgTargetStore;
    QRadioButton* crbMsgTargetWork;
    CodeCombo* ccbMessageListBr;
    TextEdit* cteMessageTargetFilter;
    MemoEdit* cmMessageInput;
    bool m_settingAll = false;
};

} // namespace messages
