/*
 * Shows a rider's dispatch restriction at one store with its history, and lets the user change the
 * level. openFor() takes both codes from the order, loads the state and the history packet by
 * packet, and shows the window only when the load is complete. apply() checks the chosen level and
 * the reason, then sends them with the codes kept since openFor().
 */
#include "orderboard/actions/RiderLimits.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/request/Actions.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "core/text/Language.h"
#include "session/RiderRestrictions.h"

#include <QPointer>

using session::RestrictionChangeField;
using session::RestrictionStateField;

namespace {

/// The levels in the order of the combos' items.
enum Level { Unrestricted, Warned, Restricted };

// The position of each name has to match Level, since combo indexes are used as levels throughout.
const QStringList LevelNames{"없음", "경고상태", "제한상태"};
constexpr int LongestReasonBytes = 200;

RowGrid::Columns historyColumns()
{
    namespace Code = session::Restriction;
    const CodeTable levels{{Code::None, "없음"}, {Code::Warned, "경고"}, {Code::Restricted, "제한"}};
    return {
        {{.name = "GWL_LOG_DATE", .caption = "등록일", .width = 150}, RowField{RestrictionChangeField::Time}},
        {{.name = "GWL_RSTR_TYPE", .caption = "상태", .kind = ColumnKind::Code, .width = 60, .codes = levels},
         RowField{RestrictionChangeField::Level}},
        {{.name = "GWL_RSTR_MEMO", .caption = "사유", .stretch = true, .hint = true},
         RowField{RestrictionChangeField::Reason}},
    };
}

} // namespace

TFRM_ORD_WORK_LIMIT::TFRM_ORD_WORK_LIMIT(QWidget* parent)
    : Popup("배송원 배차제한/이력", parent)
    , cbRSTRBef(makeCombo("cbRSTRBef", LevelNames))
    , cbRSTRAft(makeCombo("cbRSTRAft", LevelNames))
    , cxGridWkLimit(makeNamed<RowGrid>("cxGridWkLimit", historyColumns(), GridOptions{.sortable = false}))
{
    setObjectName("FRM_ORD_WORK_LIMIT");
    cbRSTRBef->setEnabled(false);
    // Newest change first. The user cannot sort this grid, so the order stays.
    cxGridWkLimit->sortBy("GWL_LOG_DATE", Qt::DescendingOrder);

    QPushButton* applyButton = makeButton("cxButton1", "적용", Look::Primary, "check-lg");
    QPushButton* closeButton = makeButton("CBT_PEOPLE_POINT_CLOSE", "닫기");
    setContent(makeColumn({makeForm({{"배송원명", lbWkName, "배송그룹", lbWkGrpName},
                                     {"제한가맹점", lbStName, "총    판", lbWkBrName},
                                     {"현재상태", cbRSTRBef, "변경상태", cbRSTRAft},
                                     {"변경사유", mmRSTRReason}}),
                           grow(cxGridWkLimit)}),
               {applyButton, closeButton});
    resize(560, 500);

    onClick(applyButton, this, &TFRM_ORD_WORK_LIMIT::apply);
    onClick(closeButton, this, [this] { close(); });
}

void TFRM_ORD_WORK_LIMIT::openFor(const board::Order& order)
{
    // The window may still be open for another order. It stays hidden if the order has no rider or
    // the load fails, so old data is never shown for the new order.
    hide();
    FS_WK_RSTR_ST_CODE = order.text(board::OrderField::StoreCode);
    FS_WK_RSTR_WK_CODE = order.text(board::OrderField::RiderCode);
    if (FS_WK_RSTR_WK_CODE.isEmpty())
        ShowMsgBox("해당주문에 배차된 배송원이 없습니다.");
    else if (func_GetWkRSTRInfo())
        popUp();
}

bool TFRM_ORD_WORK_LIMIT::func_GetWkRSTRInfo()
{
    if (FS_WK_RSTR_ST_CODE.isEmpty())
        return false;
    // Cleared ahead of the load, because the packets only add history rows and would otherwise
    // extend the previous rider's list.
    proc_Clear_Info();
    const ListOutcome outcome = loadPackets(session::restrictionHistoryRequest(FS_WK_RSTR_ST_CODE, FS_WK_RSTR_WK_CODE),
                                            [this](const Reply& packet) { showPacket(packet); });
    // Only a refusal is reported here; any other incomplete outcome just returns false and the
    // window stays hidden.
    if (outcome.kind == ListOutcome::Kind::Refused)
        ShowMsgBox(LAN_FAILED + "\r\n" + outcome.message);
    return outcome.complete();
}

void TFRM_ORD_WORK_LIMIT::showPacket(const Reply& packet)
{
    // The request is built with empty codes only to read its id, which both row layouts need.
    const QString requestId = session::restrictionHistoryRequest({}, {}).id;
    for (const Row& state : session::restrictionStateLayout().wholeRows(requestId, packet.rows)) {
        lbWkName->setText(state.value(RestrictionStateField::RiderName));
        lbWkGrpName->setText(state.value(RestrictionStateField::GroupName));
        lbWkBrName->setText(state.value(RestrictionStateField::BranchName));
        lbStName->setText(state.value(RestrictionStateField::StoreName));
        // Keeps an unexpected level within the combo's items: 5 becomes 2, and -1 becomes 0.
        const int level = std::clamp<int>(state.toInt(RestrictionStateField::Level), Unrestricted, Restricted);
        cbRSTRBef->setCurrentIndex(level);
        // Proposes a level that differs from the current one, as apply() demands: no restriction
        // leads to a warning, a warning to a restriction, and a restriction back to a warning.
        cbRSTRAft->setCurrentIndex(level == Warned ? Restricted : Warned);
    }
    const GridView::Update update(*cxGridWkLimit);
    for (const Row& change : session::restrictionChangeLayout().wholeRows(requestId, packet.rows2))
        cxGridWkLimit->append(change);
}

void TFRM_ORD_WORK_LIMIT::proc_Clear_Info()
{
    for (QLabel* label : {lbWkName, lbWkGrpName, lbWkBrName, lbStName})
        label->clear();
    cbRSTRBef->setCurrentIndex(Unrestricted);
    cbRSTRAft->setCurrentIndex(Warned);
    mmRSTRReason->clear();
    cxGridWkLimit->clear();
}

void TFRM_ORD_WORK_LIMIT::apply()
{
    const QString reason = mmRSTRReason->committedText();
    const int level = cbRSTRAft->currentIndex();
    if (level == cbRSTRBef->currentIndex()) {
        ShowMsgBox("같은상태로는 변경할 수 없습니다.");
        return;
    }
    // The limit counts UTF-8 bytes, not characters. A Hangul syllable takes three, so 66 of them
    // make 198 and pass, while 67 make 201 and are turned down.
    if (reason.trimmed().toUtf8().size() > LongestReasonBytes) {
        ShowMsgBox("변경사유는 최대 200(한글 66글자) 입니다.");
        return;
    }

    // The window may be destroyed while the request is under way, so it is closed below only if it
    // still exists.
    const QPointer alive(this);
    // The combo index itself is sent as the level, so reordering the items would change what is
    // stored.
    const Request request =
        session::changeRestrictionRequest(FS_WK_RSTR_ST_CODE, FS_WK_RSTR_WK_CODE, QString::number(level), reason);
    const CheckResult result = SendAndCheck(request, LAN_SAVED, OnRefusal::Show);
    // A refusal is left to SendAndCheck(), which is told to show it. After either failure the
    // window stays open with the reason still in it, ready for another try.
    if (result.kind == CheckResult::Kind::NoReply)
        ShowMsgBox(LAN_NET_FAIL);
    else if (result.ok() && alive)
        close();
}
