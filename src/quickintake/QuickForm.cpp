/*
 * Holds one order's store, path, service, time, payment and amounts on screen and writes them back
 * into a draft. Values come in through setStore or showOrder and leave through fill. Editing the
 * service amount, the discount or the pay from the balance runs recompute; leaving one of these
 * fields runs checkPayBalance against m_payBalance, which resetForCall zeroes and setPayBalance
 * sets. m_modifies decides whether fill asks the check box or the radio button for a reserved
 * time. The button indexes in showOrder and fill follow the order in which the constructor groups
 * the buttons.
 */
#include "quickintake/QuickForm.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/domain/Lookups.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"
#include "core/ugnl.h"
#include "intake/order/OrderPaths.h"
#include "platform/Clock.h"
#include "widgets/DateEdit.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

#include <QLineEdit>

namespace quick {
namespace {

// Nine minutes, with the last digit then cut to zero in presetReservedTime, round up to a full
// ten: 14:01 becomes 14:10, and 14:10 becomes 14:19 and then 14:10 again. A lead of ten would push
// 14:10 on to 14:20.
constexpr int ReservationLeadMinutes = 9;
const QString FeeFailed = "조회실패";

// Runs from "00" to count - 1, padded as toString("HH") and toString("mm") write their digits, so
// that a time set by setCurrentText matches an entry.
QStringList twoDigits(int count)
{
    QStringList texts;
    for (int value = 0; value < count; ++value)
        texts << QString("%1").arg(value, 2, 10, QChar('0'));
    return texts;
}

QLayout* captioned(const QString& caption, const LayoutItems& fields)
{
    return makeRow(LayoutItems{new intake::FieldCaption({}, caption)} + fields);
}

} // namespace

// Members are set up in the order the header declares them, so the buttons exist before the groups
// that take them. A group declared above its buttons would receive pointers that are not yet set.
// A button's place in the list is its index in the group: btnPayType2 has 2.
QuickForm::QuickForm(bool modifies, QWidget* parent)
    : QFrame(parent)
    , m_modifies(modifies)
    , CDE_FROM0(makeDateEdit("CDE_FROM0"))
    , cbWkFromHH(makeCombo("cbWkFromHH", twoDigits(24)))
    , cbWkFromMM(makeCombo("cbWkFromMM", twoDigits(60)))
    , m_chargeSides(new ToggleGroup(this, {btnChargeType3, btnChargeType1, btnChargeType2}))
    , m_payMethods(new ToggleGroup(this, {btnPayType1, cxButton78, btnPayType2, btnPayType4}))
{
    setObjectName("cxGroupBox23");
    layOut();
    connectFields();
    // The operator can't pick the service; setStore, showOrder and resetForCall set it.
    cbOrdType->setEnabled(false);
    cbOrdType->setValue(OrderType::CallVan);
    // A Qt combo box has no line edit until it is editable, so this must come before the length
    // limit.
    CCB_DEL_CNT->setEditable(true);
    CCB_DEL_CNT->lineEdit()->setMaxLength(2);
    // The side that pays is chosen once; later orders keep the last choice.
    btnChargeType3->setChecked(true);
    reset();
}

// The rows go in through the global ::fill; without the colons the name would mean the member that
// writes a draft.
void QuickForm::layOut()
{
    // The hidden buttons stay in m_payMethods, so the indexes of the others don't shift, and the
    // hidden count still supplies draft.count.
    cxButton78->hide();
    btnPayType4->hide();
    CCB_DEL_CNT->hide();
    chkOrdDate->hide();
    QWidget* time = makePanel("pnlOrdTime", makeRow({radOrdDateNow, radOrdDateReserv, chkOrdDate, grow(CDE_FROM0),
                                                     cbWkFromHH, "시", cbWkFromMM, "분"}));
    // A row as high as its fields, so that height to spare spreads between the rows.
    time->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const auto fieldRow = [](const LayoutItems& items) { return makeRow(items, Spacing); };
    intake::FieldCaption* extra = new intake::FieldCaption({}, "할증");
    ::fill(this, makeColumn({
                     captioned("발주가맹점", {grow(CTE_ST_NAME)}),
                     captioned("발주경로", {grow(CCB_O3), new intake::FieldCaption({}, "서비스"), grow(cbOrdType)}),
                     captioned("접수시간", {grow(time)}),
                     captioned("결제구분", {grow(fieldRow({btnChargeType3, btnChargeType1, btnChargeType2})),
                                            new intake::FieldCaption({}, "결제방식"),
                                            grow(fieldRow({btnPayType1, cxButton78, btnPayType2, btnPayType4}))}),
                     makeRow({cxLabel4, grow(CSE_DEL_FEE), extra, grow(edtDvryExtChg), CCB_DEL_CNT}),
                     makeRow({new intake::FieldCaption({}, "봉사료"), grow(CCR_SRV_AMT),
                              new intake::FieldCaption({}, "할인금액"), grow(edtDisAmt)}),
                     makeRow({new intake::FieldCaption({}, "마이페이"), grow(edtMileageAmt),
                              new intake::FieldCaption({}, "받을금액"), grow(CCR_AMOUNT)}),
                 }));
    extra->setToolTip("배달대행료/할증");
}

void QuickForm::connectFields()
{
    // The radio buttons serve a new order and the check box a loaded one; both ways end in
    // enableTime for the same three fields.
    onClick(radOrdDateNow, this, [this] { enableTime(false); });
    onClick(radOrdDateReserv, this, [this] { enableTime(true); });
    connect(chkOrdDate, &QCheckBox::toggled, this, &QuickForm::enableTime);
    connect(cxLabel4, &intake::FieldCaption::clicked, this, &QuickForm::breakdownRequested);
    for (MoneyEdit* amount : {CCR_SRV_AMT, edtDisAmt, edtMileageAmt}) {
        // The sum follows while the amount changes, but the balance is compared when the field is
        // left, so no message interrupts the typing.
        connect(amount, &MoneyEdit::valueChanged, this, &QuickForm::recompute);
        connectGuarded(amount, &QLineEdit::editingFinished, this, "edtMileageAmtExit", &QuickForm::checkPayBalance);
    }
}

void QuickForm::enableTime(bool enabled)
{
    for (QWidget* field : std::initializer_list<QWidget*>{CDE_FROM0, cbWkFromHH, cbWkFromMM})
        field->setEnabled(enabled);
}

void QuickForm::presetReservedTime()
{
    // Date, hour and minute come from the same moment, so a lead across midnight moves the date
    // too: 23:55 gives 00:00 of the next day.
    const QDateTime soon = platform::now().addSecs(ReservationLeadMinutes * 60);
    CDE_FROM0->setDate(soon.date());
    cbWkFromHH->setCurrentText(soon.toString("HH"));
    cbWkFromMM->setCurrentText(soon.toString("mm").left(1) + "0");
}

// Adds the pay method and the path to what resetForCall clears. The charge side is left out on
// purpose of the rule set in the constructor.
void QuickForm::reset()
{
    btnPayType2->setChecked(true);
    for (QPushButton* button : {btnPayType1, btnPayType2, btnPayType4})
        button->setEnabled(true);
    intake::proc_Set_Ord_Path(CCB_O3, std::nullopt);
    CCB_O3->setCurrentIndex(edition().EDITION_O3_DEFAULT);
    resetForCall();
}

void QuickForm::resetForCall()
{
    // A new call is a new order, whose time is never that of the order before.
    radOrdDateNow->show();
    // Undoes the swap in showOrder, which hides the radio buttons and shows the check box.
    radOrdDateReserv->show();
    chkOrdDate->hide();
    chkOrdDate->setChecked(false);
    radOrdDateNow->setChecked(true);
    // Called outright, because setChecked sends no click from a radio button, and the check box
    // emits toggled only if its state changes.
    enableTime(false);
    presetReservedTime();
    CTE_ST_NAME->clear();
    cbOrdType->setValue(OrderType::Quick);
    CCB_DEL_CNT->setCurrentText("1");
    for (MoneyEdit* amount : {CCR_SRV_AMT, edtDisAmt, edtMileageAmt, CCR_AMOUNT})
        amount->setValue(0);
    showFee(0, 0);
    cxLabel4->setCaption("배달료");
    // Until setPayBalance brings a new balance, checkPayBalance refuses any pay above zero.
    m_payBalance = 0;
}

void QuickForm::setStore(const TST_LIST& store)
{
    CTE_ST_NAME->setText(store.ST_NAME);
    // A new order takes the store's path; an order being changed keeps the one it was saved with.
    if (!m_modifies) {
        CCB_O3->setValue(store.TEL_TYPE_CD);
        // An index below zero means that the list has no entry for the store's code, so the
        // default path steps in.
        if (CCB_O3->currentIndex() < 0)
            CCB_O3->setCurrentIndex(edition().EDITION_O3_DEFAULT);
    }
    static const QHash<QString, QString> services{{ShopType::Quick, OrderType::Quick},
                                                  {ShopType::CallVan, OrderType::CallVan},
                                                  {ShopType::Cargo, OrderType::Cargo}};
    // A kind without an entry leaves the service as it is. Without this test the lookup would
    // yield an empty string and set that.
    if (services.contains(store.SHOP_TYPE))
        cbOrdType->setValue(services[store.SHOP_TYPE]);
    // Just the label changes; the button keeps index 0 and fill still reads it as cash.
    btnPayType1->setText(QString(store.WK_GOODS_PAY_TYPE) == u"2" ? "현금(P)" : "현금");
}

void QuickForm::setStoreName(const QString& name)
{
    CTE_ST_NAME->setText(name);
}

void QuickForm::showOrder(const LoadedQuickOrder& order)
{
    const QuickDraft& draft = order.draft;
    // The order keeps its service even where its store is not one of the user's.
    cbOrdType->setValue(draft.service);
    intake::proc_Set_Ord_Path(CCB_O3, draft.path);
    CCB_O3->setValue(draft.path);
    CTE_ST_NAME->setText(order.storeName);

    // The time shown is the order's own. While the check box stays off, a form that modifies
    // leaves reservedFor empty, so the shown time is not sent as a new one.
    radOrdDateReserv->setChecked(true);
    radOrdDateNow->hide();
    radOrdDateReserv->hide();
    chkOrdDate->show();
    chkOrdDate->setChecked(false);
    enableTime(false);
    // An order without a readable time leaves the three fields at their earlier values.
    if (order.orderedAt) {
        CDE_FROM0->setDate(order.orderedAt->date());
        cbWkFromHH->setCurrentText(order.orderedAt->toString("HH"));
        cbWkFromMM->setCurrentText(order.orderedAt->toString("mm"));
    }

    CCR_SRV_AMT->setAmount(draft.amounts.service);
    edtDisAmt->setAmount(draft.amounts.discount);
    edtMileageAmt->setValue(0);
    // A loaded order brings no pay from the balance, so 12,000 for service less 2,000 discount
    // shows 10,000 to collect.
    recompute();
    // A negative index releases the whole group, and fill reads that back as None.
    const auto press = [](ToggleGroup* group, int index) {
        if (index < 0)
            group->releaseAll();
        else
            group->button(index)->setChecked(true);
    };
    static const QHash<ChargeSide, int> sides{
        {ChargeSide::Start, 0}, {ChargeSide::Destination, 1}, {ChargeSide::Prepaid, 2}, {ChargeSide::None, -1}};
    // These are places in the group, not values of the enum: card is 2 because cxButton78 sits at
    // 1. A change in the constructor's lists must be repeated here and in fill.
    static const QHash<PayMethod, int> methods{
        {PayMethod::Cash, 0}, {PayMethod::Card, 2}, {PayMethod::Credit, 3}, {PayMethod::None, -1}};
    press(m_chargeSides, sides[draft.chargeSide]);
    press(m_payMethods, methods[draft.payMethod]);
    showFee(wholeWon(draft.fee), order.surcharge);
    CCB_DEL_CNT->setCurrentText(draft.count);
}

// Also puts the plain caption back after showFeeFailure.
void QuickForm::showFee(qint64 fee, qint64 surcharge)
{
    CSE_DEL_FEE->setValue(fee);
    edtDvryExtChg->setValue(surcharge);
    cxLabel4->setCaption("배달료");
}

// Changes the caption alone; the fee and surcharge shown before stay in their fields.
void QuickForm::showFeeFailure()
{
    cxLabel4->setCaption("배달료\r\n" + FeeFailed, intake::FieldCaption::Tone::Warning);
}

std::optional<QString> QuickForm::checkedCount()
{
    const QString count = CCB_DEL_CNT->currentText().trimmed();
    // Text that is no number takes the fallback of -1 and fails together with negative counts; "0"
    // passes.
    if (toInt(count, -1) >= 0)
        return count;
    CCB_DEL_CNT->setCurrentText("1");
    ShowMsgBox("배달갯수란은 숫자만 입력 가능합니다.");
    return std::nullopt;
}

void QuickForm::fill(QuickDraft& draft) const
{
    draft.service = cbOrdType->value();
    draft.path = CCB_O3->value();
    draft.amounts = {.service = CCR_SRV_AMT->amount(),
                     .discount = edtDisAmt->amount(),
                     .fromPay = edtMileageAmt->amount(),
                     .toCollect = CCR_AMOUNT->amount()};
    draft.fee = CSE_DEL_FEE->amount();
    draft.count = CCB_DEL_CNT->currentText();
    static const ChargeSide sides[] = {ChargeSide::Start, ChargeSide::Destination, ChargeSide::Prepaid};
    // Indexed by button, so cash stands twice: index 1, cxButton78, counts as cash like index 0.
    static const PayMethod methods[] = {PayMethod::Cash, PayMethod::Cash, PayMethod::Card, PayMethod::Credit};
    const int side = m_chargeSides->checkedId();
    const int method = m_payMethods->checkedId();
    draft.chargeSide = side < 0 ? ChargeSide::None : sides[side];
    draft.payMethod = method < 0 ? PayMethod::None : methods[method];
    const bool reserved = m_modifies ? chkOrdDate->isChecked() : radOrdDateReserv->isChecked();
    // Clears a time the draft may already carry, since the block below sets one but never removes
    // it.
    draft.reservedFor.reset();
    if (reserved) {
        draft.reservedFor =
            QDateTime(CDE_FROM0->date(), QTime(toInt(cbWkFromHH->currentText()), toInt(cbWkFromMM->currentText())));
    }
}

void QuickForm::focusField(QuickProblem::Field field)
{
    // A problem in another field moves no focus here.
    if (field == QuickProblem::Field::Service)
        CCR_SRV_AMT->setFocus();
}

void QuickForm::recompute()
{
    // May fall below zero, as 5,000 - 3,000 - 2,500 = -500. The field allows that, and
    // checkQuickInput turns such a draft down.
    CCR_AMOUNT->setAmount(CCR_SRV_AMT->amount() - edtDisAmt->amount() - edtMileageAmt->amount());
}

void QuickForm::checkPayBalance()
{
    // Using up the whole balance is allowed; one above it is not.
    if (edtMileageAmt->amount() <= m_payBalance)
        return recompute();
    ShowMsgBox("보유하신 페이보다 입력값이 큽니다.\r\n보유하신 페이는 " + formatAmount(m_payBalance) + " 입니다.");
    emit payBalanceExceeded();
    // Comes after the signal, so that the field takes the focus back once directly connected slots
    // have run. The typed amount stays for correction.
    edtMileageAmt->setFocus();
}

} // namespace quick
