#include "callerid_messages_printing/messages/MessageSendMultiUser.h"

#include "callerid_messages_printing/messages/MessageRequests.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/domain/Lookups.h"
#include "core/fillers/ComboFillers.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/records/Worker.h"
#include "core/text/Language.h"
#include "session/Progress.h"
#include "widgets/Layouts.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace messages {
namespace {

constexpr int LongestTextBytes = 500;
const QString StoreReceiver = "3";
const QString RiderReceiver = "W";

Grid<MessageTarget>::Columns targetColumns()
{
    using enum ColumnVisibility;
    return {
        {{.name = "MTL_CHK", .kind = ColumnKind::Check, .width = 32, .editable = true}, &MessageTarget::MTL_CHK},
        {{.name = "MTL_GRP_NM", .caption = "소속명", .width = 160}, &MessageTarget::MTL_GRP_NM},
        {{.name = "MTL_TARGET_NM", .caption = "대상명", .stretch = true}, &MessageTarget::MTL_TARGET_NM},
        {{.name = "MTL_TARGET_CD", .caption = "대상코드", .visibility = Hidden}, &MessageTarget::MTL_TARGET_CD},
        {{.name = "MTL_TARGET_BR_CD", .visibility = Hidden}, &MessageTarget::MTL_TARGET_BR_CD},
    };
}

} // namespace

TMessageSendMultiUserFrm::TMessageSendMultiUserFrm(QWidget* parent)
    : Popup("메세지 전송", parent)
    , cgMessageTargetList(makeNamed<Grid<MessageTarget>>("cgMessageTargetList", targetColumns()))
    , ccbMessageTargetAll(makeCheckBox("ccbMessageTargetAll", "전체"))
    , crbMsgTargetStore(makeRadio("crbMsgTargetStore", "가맹점", Qt::Checked))
    , crbMsgTargetWork(makeRadio("crbMsgTargetWork", "배송원"))
    , ccbMessageListBr(makeNamed<CodeCombo>("ccbMessageListBr"))
    , cteMessageTargetFilter(makeEdit("cteMessageTargetFilter", {.placeholder = "소속명/대상명", .icon = "search"}))
    , cmMessageInput(makeMemo("cmMessageInput", 300))
{
    setObjectName("MessageSendMultiUserFrm");
    titleBar()->setObjectName("CGB_GROUP_POPUP_TITLE");
    ccbMessageListBr->addCode({}, "전체");
    FillMyBranchCombo(ccbMessageListBr, WithAll::No);
    ccbMessageListBr->setValue({});

    QPushButton* search = makeButton("cbtnMessageTargetSearch", "검색", Look::Normal, "search");
    QPushButton* send = makeButton("cbtnMessageSend", "전송", Look::Primary, "send");
    QPushButton* close = makeButton("cbtnClose", "닫기");
    setContent(makeColumn({makeForm({{"대상구분", makeRow({crbMsgTargetStore, crbMsgTargetWork, Stretch{}})},
                                     {"총판선택", ccbMessageListBr},
                                     {"소속명/대상명 검색", makeRow({grow(cteMessageTargetFilter), search})}}),
                           ccbMessageTargetAll, grow(cgMessageTargetList, 3),
                           makeLabel("inputCaption", "입력 메세지", Look::Heading), grow(cmMessageInput, 1)}),
               {send, close});
    resize(460, 640);

    loadTargets();
    connectGuarded(crbMsgTargetStore, &QRadioButton::toggled, this, "crbMsgTargetStoreClick", [this](bool on) {
        if (on)
            loadTargets();
    });
    connectGuarded(crbMsgTargetWork, &QRadioButton::toggled, this, "crbMsgTargetWorkClick", [this](bool on) {
        if (on)
            loadTargets();
    });
    onClick(search, this, &TMessageSendMultiUserFrm::proc_Filter_Target);
    connectGuarded(ccbMessageListBr, &QComboBox::currentIndexChanged, this,
                   "ccbMessageListBrPropertiesEditValueChanged", [this] { proc_Filter_Target(); });
    connectGuarded(cteMessageTargetFilter, &QLineEdit::returnPressed, this, "cteMessageTargetFilterKeyUp",
                   &TMessageSendMultiUserFrm::proc_Filter_Target);
    onClick(ccbMessageTargetAll, this, &TMessageSendMultiUserFrm::ccbMessageTargetAllClick);
    connectGuarded(cgMessageTargetList, &GridView::cellEdited, this, "MTL_CHKPropertiesEditValueChanged",
                   [this] { MTL_CHKPropertiesEditValueChanged(); });
    onClick(send, this, &TMessageSendMultiUserFrm::cbtnMessageSendClick);
    onClick(close, this, [this] { this->close(); });
}

void TMessageSendMultiUserFrm::loadTargets()
{
    {
        const QScopedValueRollback setting(m_settingAll, true);
        ccbMessageTargetAll->setChecked(false);
    }
    std::vector<MessageTarget> targets;
    if (crbMsgTargetStore->isChecked()) {
        for (const TST_LIST& store : ST_LIST) {
            if (store.DATA_STAUS != "0" && store.ST_SHAREYN == "N")
                targets.push_back({.MTL_GRP_NM = GetBrName(store.HD_CODE, store.BR_CODE),
                                   .MTL_TARGET_NM = store.ST_NAME,
                                   .MTL_TARGET_CD = store.ST_CODE.trimmed(),
                                   .MTL_TARGET_BR_CD = store.BR_CODE.trimmed()});
        }
    } else {
        for (const TMyWorker& rider : MY_WORKER) {
            if (rider.DataStatus != "0")
                targets.push_back({.MTL_GRP_NM = rider.BrName,
                                   .MTL_TARGET_NM = rider.WkName,
                                   .MTL_TARGET_CD = rider.WkCode,
                                   .MTL_TARGET_BR_CD = rider.BrCode});
        }
    }
    cgMessageTargetList->setRecords(std::move(targets));
}

void TMessageSendMultiUserFrm::proc_Filter_Target()
{
    const QString text = cteMessageTargetFilter->text().trimmed();
    const QString branch = ccbMessageListBr->value();
    const bool byBranch = !branch.isEmpty() && branch != "0";
    cgMessageTargetList->setRecordFilter([text, branch, byBranch](const MessageTarget& target) {
        const bool named = text.isEmpty() || target.MTL_GRP_NM.contains(text, Qt::CaseInsensitive)
                           || target.MTL_TARGET_NM.contains(text, Qt::CaseInsensitive);
        return named && (!byBranch || target.MTL_TARGET_BR_CD == branch);
    });
}

void TMessageSendMultiUserFrm::ccbMessageTargetAllClick()
{
    if (m_settingAll)
        return;
    // Also the targets that the filter hides.
    const QString value = ccbMessageTargetAll->isChecked() ? "Y" : "N";
    for (int index = 0; index < cgMessageTargetList->recordCount(); ++index)
        cgMessageTargetList->modify(index, [&](MessageTarget& target) { target.MTL_CHK = value; });
}

void TMessageSendMultiUserFrm::MTL_CHKPropertiesEditValueChanged()
{
    const auto& targets = cgMessageTargetList->records();
    const bool all = std::ranges::none_of(targets, [](const MessageTarget& t) { return t.MTL_CHK == "N"; });
    const QScopedValueRollback setting(m_settingAll, true);
    ccbMessageTargetAll->setChecked(all);
}

void TMessageSendMultiUserFrm::cbtnMessageSendClick()
{
    const QString text = cmMessageInput->committedText();
    const qsizetype bytes = text.toUtf8().size();
    if (bytes > LongestTextBytes) {
        ShowMsgBox("입력 메세지 내용을 줄여주세요\r\n최대:500, 입력:" + QString::number(bytes));
        return;
    }
    if (text.trimmed().isEmpty()) {
        ShowMsgBox("입력된 내용이 없습니다.");
        return;
    }
    const auto& targets = cgMessageTargetList->records();
    if (std::ranges::none_of(targets, [](const MessageTarget& t) { return t.MTL_CHK == "Y"; })) {
        ShowMsgBox("메세지를 보낼 대상을 선택하세요.");
        return;
    }

    TMSG_LIST message;
    message.CHNL_TYPE = "1";
    message.VIEW_TYPE = ViewType::Reply;
    message.MSG_TYPE_CD = MessageType::OrderMessage;
    message.MSG_CONTENT = text;
    message.CON_TYPE = "0";
    message.SND_GRP_TYPE = USER_INFO.userType();
    message.SND_GRP_CODE = USER_INFO.USER_CODE;
    message.SND_GRP_ID = USER_INFO.ID;
    message.SND_DEVICE_ID = USER_INFO.MC;
    message.SND_DEVICE_TYPE = "C";
    message.RCV_GRP_TYPE = crbMsgTargetStore->isChecked() ? StoreReceiver : RiderReceiver;

    bool refused = false;
    bool unanswered = false;
    {
        const session::ProgressScope progress("메세지 전송중", 2);
        for (int index = 0; index < cgMessageTargetList->recordCount(); ++index) {
            const MessageTarget target = cgMessageTargetList->record(index);
            if (target.MTL_CHK != "Y")
                continue;
            const SendOutcome outcome = func_Send_Target(message, target.MTL_TARGET_CD);
            // A target without a reply may well have its message: it is unticked, so that sending again to the
            // ticked ones does not deliver it twice.
            if (outcome == SendOutcome::Sent || outcome == SendOutcome::NoReply)
                cgMessageTargetList->modify(index, [](MessageTarget& done) { done.MTL_CHK = "N"; });
            if (outcome == SendOutcome::NoReply)
                unanswered = true;
            else if (outcome != SendOutcome::Sent)
                refused = true;
        }
    }
    MTL_CHKPropertiesEditValueChanged();
    if (refused)
        ShowMsgBox("메세지 전송에 실패한 대상이 있습니다.\r\n목록체크가 해제되지 않은 대상자입니다.");
    if (unanswered)
        ShowMsgBox(LAN_NET_FAIL);
    if (!refused && !unanswered) {
        ShowMsgBox("메세지를 모두 정상적으로 보냈습니다.");
        cmMessageInput->clear();
    }
}

SendOutcome TMessageSendMultiUserFrm::func_Send_Target(TMSG_LIST& message, const QString& targetCode)
{
    if (targetCode.trimmed().isEmpty())
        return SendOutcome::Failed;
    message.RCV_GRP_CODE = targetCode.trimmed();
    return sendQuietly(message);
}

} // namespace messages
