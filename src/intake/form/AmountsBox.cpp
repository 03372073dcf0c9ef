/*
 * Edits the goods, discount and service amounts and the payment of an order directly in the shared
 * OrderDraft. An edit writes its amount into the draft and emits amountsEdited(); refresh() goes
 * the other way and shows what the draft holds. m_typing marks an edit in progress, so that a
 * refresh() called during the signal does not replace the remembered amount to collect.
 */
#include "intake/form/AmountsBox.h"

#include "core/ugnl.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

#include <QScopedValueRollback>

namespace intake {
namespace {

constexpr int FigureWidth = 104;
constexpr int PayWidth = 56;

/// An empty field that the operator is typing in stays empty.
void showAmount(MoneyEdit* edit, qint64 amount)
{
    // Once the focus has left, the value is written even if it is unchanged, so an emptied field
    // gets its figure back.
    if (edit->value() != amount || !edit->hasFocus())
        edit->setValue(amount);
}

bool paysGoodsFromPay(const QString& storeCode)
{
    const TST_LIST* store = ST_LIST.find(storeCode);
    return store && store->WK_GOODS_PAY_TYPE == "2";
}

} // namespace

// m_payments is declared after the three buttons, so their initialisers have already run when it
// takes them.
AmountsBox::AmountsBox(OrderDraft& draft, QWidget* parent)
    : QWidget(parent)
    , m_draft(draft)
    , m_payments(new ToggleGroup(this, {btnCardPayed, btnCashPayed, btnPrePayed})) // in the order of Payment
{
    setObjectName("cxGroupBox24");
    setLook(CCR_AMOUNT, Look::Figure);
    CCR_AMOUNT->setFocusPolicy(Qt::ClickFocus);
    CCR_PRE_AMT->setFocusPolicy(Qt::ClickFocus);
    QLabel* payCaption = makeLabel("cxLabel15", "마이페이", Look::Muted);
    fill(this,
         makeColumn({makeRow({"상품금액", grow(CCR_GOODS_AMT), m_discountCaption, grow(CCR_DOWN_AMT), "봉사료",
                              withWidth(CCR_SRV_AMT, FigureWidth)}),
                     makeRow({makeRow({btnCardPayed, btnCashPayed, btnPrePayed}, Spacing / 2), Stretch{}, payCaption,
                              withWidth(CCR_PRE_AMT, PayWidth), "받을금액", withWidth(CCR_AMOUNT, FigureWidth)})}));
    payCaption->setVisible(edition().EDITION_ACP_SHOW1);
    CCR_PRE_AMT->setVisible(edition().EDITION_ACP_SHOW2);
    connectFields();
}

void AmountsBox::connectFields()
{
    const auto bind = [this](MoneyEdit* edit, qint64 Amounts::*amount) {
        connect(edit, &MoneyEdit::valueEdited, this, [this, amount](qint64 value) {
            // A prepaid order keeps a zero to collect, but not one that a half-typed amount gave.
            const QScopedValueRollback typing(m_typing, true);
            // Each keystroke starts again from the amount to collect before typing. If that was
            // 12,000 and the first digit brought it to 0, the next digit still starts from 12,000.
            m_draft.amounts.toCollect = m_toCollectBeforeTyping;
            m_draft.amounts.*amount = value;
            // m_typing falls back to false when this handler ends, so refresh() finds it set only
            // if the slot runs directly, not queued.
            emit amountsEdited();
        });
        // Leaving the field makes the present amount the starting point for the next edit.
        connect(edit, &QLineEdit::editingFinished, this,
                [this] { m_toCollectBeforeTyping = m_draft.amounts.toCollect; });
    };
    bind(CCR_GOODS_AMT, &Amounts::goods);
    bind(CCR_DOWN_AMT, &Amounts::discount);
    bind(CCR_SRV_AMT, &Amounts::service);

    const auto enterLeadsTo = [](MoneyEdit* edit, QWidget* next) {
        connect(edit, &QLineEdit::returnPressed, next, [next] { next->setFocus(Qt::TabFocusReason); });
    };
    enterLeadsTo(CCR_DOWN_AMT, CCR_SRV_AMT);
    enterLeadsTo(CCR_SRV_AMT, CCR_PRE_AMT);
    connect(CCR_PRE_AMT, &QLineEdit::returnPressed, this, &AmountsBox::payConfirmed);
    // idClicked does not follow from setChecked(), so checking a button in refresh() does not
    // write to the draft.
    connect(m_payments, &QButtonGroup::idClicked, this, [this](int id) { m_draft.payment = Payment(id); });
}

void AmountsBox::refresh()
{
    const Amounts& amounts = m_draft.amounts;
    showAmount(CCR_GOODS_AMT, amounts.goods);
    showAmount(CCR_DOWN_AMT, amounts.discount);
    showAmount(CCR_SRV_AMT, amounts.service);
    CCR_PRE_AMT->setValue(amounts.fromPay);
    CCR_AMOUNT->setValue(amounts.toCollect);
    if (!m_typing)
        m_toCollectBeforeTyping = amounts.toCollect;

    btnCashPayed->setText(paysGoodsFromPay(m_draft.storeCode) ? "현금(P)" : "현금");
    if (QAbstractButton* chosen = m_payments->button(static_cast<int>(m_draft.payment)))
        chosen->setChecked(true);
    else
        m_payments->releaseAll();
}

void AmountsBox::limitPayments(AllowedPayments allowed)
{
    // The present way of paying stays enabled: a prepaid draft keeps its prepaid button and loses
    // card and cash when payment on delivery is ruled out. The result holds for the payment at the
    // time of the call.
    const bool prepaid = m_draft.payment == Payment::Prepaid;
    btnCardPayed->setEnabled(!prepaid || allowed.onDelivery);
    btnCashPayed->setEnabled(!prepaid || allowed.onDelivery);
    btnPrePayed->setEnabled(prepaid || allowed.prepaid);
}

void AmountsBox::setPaymentsVisible(bool visible)
{
    for (QAbstractButton* button : m_payments->buttons())
        button->setVisible(visible);
}

void AmountsBox::showDiscounts(const QString& discounts)
{
    CCR_DOWN_AMT->setToolTip(discounts);
    m_discountCaption->setToolTip(discounts);
    setLook(m_discountCaption, discounts.isEmpty() ? Look::Muted : Look::Badge);
}

void AmountsBox::focusField(InputProblem::Field field)
{
    using enum InputProblem::Field;
    const std::map<InputProblem::Field, MoneyEdit*> edits{
        {GoodsAmount, CCR_GOODS_AMT}, {Discount, CCR_DOWN_AMT}, {Service, CCR_SRV_AMT}};
    if (edits.contains(field))
        edits.at(field)->setFocus(Qt::TabFocusReason);
}

} // namespace intake
