#include "backoffice/settlement/ledger/LedgerTab.h"

#include "backoffice/settlement/ledger/CashGroupList.h"
#include "backoffice/settlement/ledger/LedgerFilterBar.h"
#include "backoffice/settlement/ledger/WithdrawalPanel.h"
#include "core/request/RowLayout.h"
#include "core/uTcpClient.h"
#include "core/ufunc.h"
#include "platform/Clock.h"
#include "session/Export.h"
#include "session/PeriodLimits.h"
#include "session/Progress.h"

#include <utility>

namespace settlement {
namespace {

RowGrid::Columns ledgerColumns()
{
    using enum ColumnKind;
    using enum ColumnSummary;
    using enum ColumnVisibility;
    using F = LedgerField;
    return {
        {{.name = "CTV_CASH_VIEWColumn1", .caption = "페이처리순번", .width = 96}, RowField{F::Serial}},
        {{.name = "CTV_CASH_VIEWColumn2", .caption = "일시", .width = 144}, RowField{F::Time}},
        {{.name = "CTV_CASH_VIEWColumn5", .caption = "분류", .width = 112}, RowField{F::Item}},
        {{.name = "CAV_LOG_MEMO", .caption = "내용", .width = 220, .stretch = true, .summary = Count},
         RowField{F::Memo}},
        {{.name = "CTV_CASH_VIEWColumn4", .caption = "금액", .kind = Amount, .summary = Sum},
         [](const Row& row) { return row.toInt64(F::Amount); }},
        {{.name = "CTV_CASH_VIEW_CASH",
          .caption = "잔액",
          .kind = Amount,
          .width = 96,
          .visibility = CheckAuthGrade(1) ? Shown : Never},
         [](const Row& row) { return CheckAuthGrade(2) ? row.toDouble(F::Balance) : 0; }},
        {{.name = "CTV_CASH_VIEWColumn6", .caption = "당일 접수번호", .width = 96, .alignment = Qt::AlignRight},
         RowField{F::DayNumber}},
        {{.name = "CTV_CASH_VIEWColumn7", .caption = "주문번호", .width = 108}, RowField{F::OrderNumber}},
        {{.name = "CAV_CASH_TYPE_CD", .visibility = Never}, RowField{F::CashType}},
        {{.name = "CAV_CON_GRP_TYPE", .caption = "정산대상분류", .kind = Code, .width = 96, .codes = Holder::Names},
         RowField{F::TargetKind}},
        {{.name = "CAV_CON_GRP_CODE", .caption = "정산대상코드", .width = 96}, RowField{F::TargetCode}},
        {{.name = "CAV_CON_GRP_NAME", .caption = "정산대상명", .width = 160}, RowField{F::TargetName}},
    };
}

} // namespace

LedgerTab::LedgerTab()
    : m_groups(new CashGroupList)
    , m_filterBar(new LedgerFilterBar)
    , CTV_CASH_VIEW(makeNamed<RowGrid>("CTV_CASH_VIEW", ledgerColumns()))
{
    QPushButton* CBT_SEARCH0 = makeSearchButton("CBT_SEARCH0");
    QPushButton* CBT_EXCEL0 = session::makeExportButton("CBT_EXCEL0");
    QPushButton* CBT_WITHDRAWAL = makeButton("CBT_WITHDRAWAL", "출금", Look::Secondary, "cash-coin");
    CBT_WITHDRAWAL->setEnabled(CheckAuthGrade(1));

    fill(this, makeColumn({makeCard(makeRow({"정산대상", cbCalcCashConSearchTarget, Gap{}, "기간", m_period,
                                             CBT_SEARCH0, Stretch{}, CBT_WITHDRAWAL, CBT_EXCEL0})),
                           grow(makeRow({withWidth(makeCard(m_groups), 208),
                                         grow(makeCard(makeColumn({m_filterBar, grow(CTV_CASH_VIEW)})))}))}));

    onClick(CBT_SEARCH0, this, &LedgerTab::proc_Load_CashList);
    onClick(CBT_WITHDRAWAL, new WithdrawalPanel(this), &WithdrawalPanel::open);
    onClick(CBT_EXCEL0, this, [this] {
        session::exportAndOpen(*CTV_CASH_VIEW, LAN_CASH_HISTORY + ".xlsx", {GridExportOptions::Rows::All},
                               session::FileNaming::Cleaned);
    });
    connectGuarded(m_groups, &CashGroupList::ticksChanged, this, "proc_FilterCashList",
                   &LedgerTab::proc_FilterCashList);
    connectGuarded(m_filterBar, &LedgerFilterBar::changed, this, "proc_FilterCashList",
                   &LedgerTab::proc_FilterCashList);

    m_groups->proc_Load_CashGrp();
    proc_FilterCashList();
}

ListOutcome LedgerTab::showReply(const QString& requestId, const Replies& packets)
{
    Rows rows;
    const auto readPacket = [&](const Reply& packet) {
        session::proc_InitDataReceiveAfter();
        for (const Row& row : ledgerLayout().wholeRows(requestId, packet.rows)) {
            row.requireFields(qsizetype(LedgerField::Count));
            rows.push_back(row);
        }
    };
    const ListOutcome outcome = readPackets(requestId, packets, readPacket);
    if (outcome.answered())
        CTV_CASH_VIEW->setRecords(std::move(rows));
    return outcome;
}

bool LedgerTab::checkSearch()
{
    if (cbCalcCashConSearchTarget->count() == 0) {
        ShowMsgBox(organisationCaption() + "정보가 없습니다");
        cbCalcCashConSearchTarget->setFocus();
        return false;
    }
    const auto [from, to] = periodOf(*m_period);
    return session::checkDays(from, to, 7, "검색기간은 시작일로부터 최대 7일입니다.")
           && session::checkPeriodOrder(from, to);
}

void LedgerTab::proc_Load_CashList()
{
    if (!checkSearch())
        return;
    const Period period = periodOf(*m_period);
    const Request request = ledgerRequest(period, cbCalcCashConSearchTarget->tag(), cbCalcCashConSearchTarget->value());
    if (request.params.text() == FSSAVE_CASH_SEARCH && period.to < platform::now().date())
        return;

    session::ShowProgressForm("캐쉬내역검색", 1);
    const ListOutcome outcome = showReply(request.id, SendRequestList(request));
    session::CloseProgressForm();
    if (!outcome.answered())
        return;

    FSSAVE_CASH_SEARCH = outcome.complete() ? request.params.text() : QString();
    if (outcome.kind == ListOutcome::Kind::Refused)
        ShowMsgBox("Code" + outcome.code + ": " + outcome.message);
}

void LedgerTab::proc_FilterCashList()
{
    const QStringList cashTypes = m_groups->tickedTypes();
    const QStringList inputs = m_filterBar->inputs() + cashTypes;
    if (std::exchange(FS_CASHFILTER_SEARCH, inputs) == inputs)
        return;
    CTV_CASH_VIEW->setFilter(
        GridFilter::all({GridFilter::inList("CAV_CASH_TYPE_CD", cashTypes), m_filterBar->filter()}));
}

} // namespace settlement
