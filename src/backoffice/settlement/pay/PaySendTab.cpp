#include "backoffice/settlement/pay/PaySendTab.h"

#include "backoffice/settlement/pay/CALC_PAYSENDU.h"
#include "backoffice/settlement/pay/ReqPayU.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "core/ufunc.h"

namespace settlement {
namespace {

Grid<PayTarget>::Columns targetColumns()
{
    using enum ColumnKind;
    const CodeTable statuses{{"1", "정상"}, {"2", "정지"}, {"9", "캐쉬부족"}, {"3", "퇴직"}, {"0", "삭제"}};
    return {
        {{.name = "GPS_GRP_NM", .caption = "소속명", .width = 160, .stretch = true}, &PayTarget::group},
        {{.name = "GPS_TARGET_NM", .caption = "대상명", .width = 200, .stretch = true}, &PayTarget::name},
        {{.name = "GPS_TARGET_CD", .caption = "대상코드", .width = 104}, &PayTarget::code},
        {{.name = "GPS_TARGET_STATUS", .caption = "대상상태", .kind = Code, .codes = statuses}, &PayTarget::status},
        {{.name = "GPS_TARGET_CASH", .caption = "대상잔액", .kind = Amount, .width = 120}, &PayTarget::cash},
    };
}

} // namespace

PaySendTab::PaySendTab()
    : cxGridPaySendTarget(makeNamed<Grid<PayTarget>>("cxGridPaySendTarget", targetColumns()))
{
    QPushButton* btnPaySendSearch = makeButton("btnPaySendSearch", "검색", Look::Normal, "search");
    QPushButton* btnPaySend = makeButton("btnPaySend", "송금", Look::Primary, "send");
    QPushButton* btnReqPay = makeButton("btnReqPay", "페이 송금 요청", Look::Secondary, "box-arrow-up-right");
    btnPaySend->setEnabled(CheckAuthGrade(1));

    QLayout* form = makeForm({
        {makeLabel("lbPaySendGrpNM", ownNameCaption(), Look::Muted),
         makeDisplay("edtPaySendGrpNM", USER_INFO.GRP_NAME)},
        {"대상구분", makeColumn(makeKindButtons(), 0)},
        {"대상검색어", makeRow({edtTargetSearchWord, btnPaySendSearch})},
        {Divider{}},
        {"송금대상", makeRow({edtPaySendTargetNM, btnPaySend})},
    });
    fill(this, makeRow({withWidth(makeCard(makeColumn({form, Stretch{}, btnReqPay})), 360),
                        grow(makeCard(cxGridPaySendTarget))}));

    onClick(btnPaySendSearch, this, &PaySendTab::proc_FilterPaySendTarget);
    onClick(btnPaySend, this, &PaySendTab::btnPaySendClick);
    onClick(btnReqPay, this, [this] { (new TfrmReqPay(this))->show(); });
    connect(edtTargetSearchWord, &QLineEdit::returnPressed, btnPaySendSearch, &QPushButton::click);
    connect(cxGridPaySendTarget, &GridView::focusedRecordChanged, this, &PaySendTab::showFocusedTarget);

    cxGridPaySendTarget->setKey([](const PayTarget& target) { return target.holder + target.code; });
    if (!m_kinds.isEmpty())
        proc_Load_PaySendTarget();
}

QList<PaySendTab::TargetKind> PaySendTab::kindsForUser()
{
    const auto own = [](const QString& holder) {
        return TargetKind{"내소속" + Holder::Names.name(holder), holder, payTargetsRequest(holder)};
    };
    if (Holder::ofUser() == Holder::HeadOffice)
        return {own(Holder::Branch), own(Holder::Store), own(Holder::Rider)};
    if (Holder::ofUser() == Holder::Branch)
        return {own(Holder::HeadOffice),
                own(Holder::Store),
                {"배송그룹가맹점", Holder::Store, groupStoresRequest()},
                own(Holder::Rider)};
    return {};
}

LayoutItems PaySendTab::makeKindButtons()
{
    LayoutItems buttons;
    for (qsizetype kind = 0; kind < m_kinds.size(); ++kind) {
        QRadioButton* button = makeRadio(QString("radPaySendTarget%1").arg(kind + 1), m_kinds[kind].caption);
        button->setChecked(kind == m_chosenKind);
        button->setFixedHeight(ControlHeight);
        onClick(button, this, [this, kind] {
            m_chosenKind = kind;
            proc_Load_PaySendTarget();
        });
        buttons << button;
    }
    return buttons;
}

void PaySendTab::proc_Load_PaySendTarget()
{
    using F = PayTargetField;
    const TargetKind& kind = m_kinds[m_chosenKind];
    std::vector<PayTarget> targets;
    loadPackets(kind.request, [&](const Reply& packet) {
        for (const Row& row : payTargetLayout().wholeRows(kind.request.id, packet.rows))
            targets.push_back({kind.holder, row[F::Code], row[F::Name], row[F::Group], row[F::Status], row[F::Cash]});
    });
    cxGridPaySendTarget->setRecords(std::move(targets));
}

void PaySendTab::proc_FilterPaySendTarget()
{
    cxGridPaySendTarget->setFilter(GridFilter::contains("GPS_TARGET_NM", edtTargetSearchWord->text().trimmed()));
}

void PaySendTab::showFocusedTarget()
{
    const PayTarget* target = cxGridPaySendTarget->focusedRecord();
    edtPaySendTargetNM->setText(target ? target->name : QString());
}

void PaySendTab::btnPaySendClick()
{
    const PayTarget* target = cxGridPaySendTarget->focusedRecord();
    if (!target)
        return;
    if (!CheckAuthGrade(1)) {
        ShowMsgBox("페이송금 권한이 없는 사용자입니다.");
        return;
    }
    if (Holder::ofUser().isEmpty()) {
        ShowMsgBox("페이송금을 사용할 수 없는 사용자입니다.");
        return;
    }

    if (!FRM_CALC_PAYSEND) {
        FRM_CALC_PAYSEND = new TFRM_CALC_PAYSEND(this);
        connectGuarded(FRM_CALC_PAYSEND, &TFRM_CALC_PAYSEND::sent, this, "radPaySendTarget1Click",
                       &PaySendTab::proc_Load_PaySendTarget);
    }
    FRM_CALC_PAYSEND->openFor(*target);
}

} // namespace settlement
