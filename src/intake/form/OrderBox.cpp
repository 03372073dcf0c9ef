/*
 * Shows and reads back the store, kind, fee and times of an order. setOrderType() decides which
 * fields show, setStore() and showOrder() fill them, and terms() collects them into DeliveryTerms,
 * hidden fields included. The captions are derived: methods that change the type, surcharge, fee
 * failure or cooking overrun end in showCaptions(), directly or through another method. The
 * constructor does not settle the type, so reset() or setOrderType() has to run before the box is
 * used.
 */
#include "intake/form/OrderBox.h"

#include "core/Guard.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "intake/order/OrderPaths.h"
#include "intake/order/TimeChoices.h"
#include "session/CodeTables.h"
#include "widgets/Layouts.h"

namespace intake {
namespace {

constexpr int MaxFee = 9'999'999;
constexpr int FeeStep = 100;
constexpr int DefaultTakeoutMinutes = 15;
constexpr int DefaultLockSeconds = 60;
constexpr int FeeWidth = 84;
constexpr int RightColumnWidth = 132;

// The code is the plain number, so terms() can turn the chosen value back with toInt().
void offerSteps(CodeCombo* combo, std::span<const int> steps, QString (*text)(int))
{
    for (const int step : steps)
        combo->addCode(QString::number(step), text(step));
}

void setNumber(CodeCombo* combo, int number)
{
    combo->setValue(QString::number(number));
}

QWidget* makeFixedKind(const QString& panelName, const QString& radioName, const QString& caption)
{
    QRadioButton* radio = makeRadio(radioName, caption, Qt::Checked);
    radio->setFocusPolicy(Qt::NoFocus);
    // The click sets the mark again, so this radio button only names the kind and cannot be
    // switched off.
    QObject::connect(radio, &QRadioButton::clicked, radio, [radio] { radio->setChecked(true); });
    return makePanel(panelName, radio);
}

void showOnlyIf(bool shown, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}

} // namespace

// The panels take widgets built by default initialisers in the header, so the radio buttons must
// stay declared above the panels that hold them.
OrderBox::OrderBox(QWidget* parent)
    : QFrame(parent)
    , m_restaurantKinds(makePanel("cxGroupBox2", makeRow({CRB_ORD, CRG_TAKEOUT, Stretch{}}, 2 * Spacing)))
    , m_errandKind(makeFixedKind("cxGroupBox13", "CRB_KALDIM", "편의점심부름"))
    , pnlSameDay(makeFixedKind("pnlSameDay", "rdoSameDay", "당일배송"))
    , CSE_DEL_FEE(makeAmountSpinBox("CSE_DEL_FEE", -MaxFee, MaxFee, FeeStep))
    , CGB_READH_CTH(makePanel("CGB_READH_CTH", makeRow({CBR_READY_CTH_Y, CBR_READY_CTH_N})))
{
    setObjectName("cxGroupBox23");
    setLook(this, Look::Card);
    offerSteps(CCB_LOCK_TIME, LockSteps, lockText);
    offerSteps(CCB_TAKEOUT_TIME, TakeoutSteps, takeoutText);
    // Both combos get the same steps, so equal indexes mean equal minutes; connectFields()
    // compares them by index.
    offerSteps(CCB_READ_TIME, TakeoutSteps, kitchenText);
    // The counts are read once here, so the code table has to be filled before the box is built.
    for (const CodeTable::Entry& count : session::cicbDvryCnt.entries())
        CCB_DEL_CNT->addCode(count.code, count.name);
    CCB_LOCK_TIME->setToolTip("※내그룹 배송원에게 보이는 시간");
    CSE_DEL_FEE->setGroupSeparatorShown(true);
    CSE_DEL_FEE->setAlignment(Qt::AlignRight);
    CCE_BASE_FEE->setAlignment(Qt::AlignRight);
    m_feeCaption->setCursor(Qt::PointingHandCursor);
    for (TextEdit* shownOnly : {CTE_ST_NAME, CCE_BASE_FEE})
        shownOnly->setFocusPolicy(Qt::ClickFocus);
    layOut();
    connectFields();
}

void OrderBox::layOut()
{
    for (QWidget* field :
         std::initializer_list<QWidget*>{CCB_O3, CCB_LOCK_TIME, CCE_BASE_FEE, CCB_READ_TIME, CGB_READH_CTH})
        field->setFixedWidth(RightColumnWidth);
    CSE_DEL_FEE->setMinimumWidth(FeeWidth);
    const Gap between{Spacing / 2};
    fill(this, makeColumn({makeRow({new FieldCaption({}, "가맹점"), grow(CTE_ST_NAME), between,
                                    new FieldCaption({}, "발주경로"), CCB_O3}),
                           makeRow({new FieldCaption({}, "주문구분"), grow(m_restaurantKinds), grow(m_errandKind),
                                    grow(pnlSameDay), between, lbLockTime, CCB_LOCK_TIME}),
                           makeRow({m_feeCaption, grow(CSE_DEL_FEE), CCB_DEL_CNT, grow(CCB_TAKEOUT_TIME), between,
                                    m_baseFeeCaption, CCE_BASE_FEE, CCB_READ_TIME}),
                           makeRow({lbMakeTime, grow(CCB_WAIT_TIME), grow(edCustName), between, CLB_READY_CTH,
                                    CGB_READH_CTH})},
                          Spacing / 2));
    layout()->setContentsMargins(Spacing * 3 / 2, Spacing, Spacing * 3 / 2, Spacing);
}

void OrderBox::connectFields()
{
    // A click only reports the wish: the type changes when setOrderType() is called. Its
    // setChecked() does not raise clicked, so that call causes no new signal.
    connect(CRB_ORD, &QRadioButton::clicked, this, [this] { emit orderTypeChosen(OrderType::Delivery); });
    connect(CRG_TAKEOUT, &QRadioButton::clicked, this, [this] { emit orderTypeChosen(OrderType::Takeout); });
    connect(CCB_DEL_CNT, &CodeCombo::valueEdited, this, &OrderBox::countChanged);
    connect(m_feeCaption, &FieldCaption::clicked, this, &OrderBox::breakdownRequested);
    // The kitchen cannot be told earlier than now.
    for (CodeCombo* time : {CCB_TAKEOUT_TIME, CCB_READ_TIME}) {
        connect(time, &CodeCombo::valueEdited, this, [this] {
            // With take-out at index 2 and the kitchen at index 4, the kitchen drops to 2; a lower
            // kitchen index stays. This needs the steps in ascending order.
            CCB_READ_TIME->setCurrentIndex(std::min(CCB_READ_TIME->currentIndex(), CCB_TAKEOUT_TIME->currentIndex()));
        });
    }
}

void OrderBox::reset()
{
    setEnabled(true);
    for (QLineEdit* edit : {CTE_ST_NAME, CCE_BASE_FEE, edCustName})
        edit->clear();
    proc_Set_Ord_Path(CCB_O3, std::nullopt);
    CCB_O3->setCurrentIndex(edition().EDITION_O3_DEFAULT);
    m_restaurantKinds->setEnabled(true);
    CCB_LOCK_TIME->setEnabled(true);
    setLockSeconds(DefaultLockSeconds);
    CCB_DEL_CNT->setCurrentIndex(0);
    setNumber(CCB_TAKEOUT_TIME, DefaultTakeoutMinutes);
    setNumber(CCB_READ_TIME, DefaultTakeoutMinutes);
    proc_Cooking_Time(0, 0);
    m_cookingMinutesOver.reset();
    CBR_READY_CTH_N->setChecked(true);
    showFee({});
    // This comes last because it draws the captions from the overrun, surcharge and failure
    // cleared above.
    setOrderType(OrderType::Delivery);
}

void OrderBox::setStore(const TST_LIST& store)
{
    CTE_ST_NAME->setText(store.ST_NAME);
    CTE_ST_NAME->setCursorPosition(0);
    CCB_O3->setValue(store.TEL_TYPE_CD);
    // A store path that is not among the choices leaves the combo without a selection, hence the
    // fallback.
    if (CCB_O3->currentIndex() < 0)
        CCB_O3->setCurrentIndex(edition().EDITION_O3_DEFAULT);
    setLockSeconds(store.DVRY_LOCK_TIME);
}

void OrderBox::setOrderType(const QString& orderType)
{
    m_orderType = orderType;
    const bool takeout = orderType == OrderType::Takeout;
    const bool errand = orderType == OrderType::Errand;
    const bool sameDay = orderType == OrderType::SameDay;
    (takeout ? CRG_TAKEOUT : CRB_ORD)->setChecked(true);
    m_restaurantKinds->setVisible(!errand && !sameDay);
    m_errandKind->setVisible(errand);
    showOnlyIf(sameDay, {pnlSameDay, edCustName});
    showOnlyIf(!sameDay, {lbLockTime, CCB_LOCK_TIME, CCB_WAIT_TIME});
    showOnlyIf(takeout, {CCB_TAKEOUT_TIME, CCB_READ_TIME});
    showOnlyIf(!takeout, {CSE_DEL_FEE, CCB_DEL_CNT, CCE_BASE_FEE});
    showOnlyIf(orderType == OrderType::Delivery, {CLB_READY_CTH, CGB_READH_CTH});
    // terms() reads the count even while it is hidden, so a take-out order must not keep an
    // earlier choice.
    if (takeout)
        CCB_DEL_CNT->setCurrentIndex(0);
    showCaptions();
}

void OrderBox::showCaptions()
{
    using enum FieldCaption::Tone;
    const bool takeout = m_orderType == OrderType::Takeout;
    const QString feeWord = edition().EDITION_FEE_WORD;
    // Take-out comes first, then a failed fee, then a surcharge, so a failure hides a surcharge
    // that is still stored.
    if (takeout)
        m_feeCaption->setCaption("테이크아웃\r\n예정시간");
    else if (m_feeFailed)
        m_feeCaption->setCaption(feeWord + "\n조회실패", Warning);
    else if (m_surcharge > 0)
        m_feeCaption->setCaption(feeWord + QString("\n할증:%1").arg(m_surcharge), Warning);
    else
        m_feeCaption->setCaption(feeWord);
    m_baseFeeCaption->setCaption(takeout ? "주방\r\n발주시간" : "건당\r\n관리비");

    // An overrun of 0 is shown too, in the normal tone; 5 gives the warning, and no value gives
    // the plain caption.
    if (m_orderType == OrderType::SameDay)
        lbMakeTime->setCaption("고객명");
    else if (const auto over = m_cookingMinutesOver)
        lbMakeTime->setCaption(QString("조리시간\r\n%1분").arg(*over), *over > 0 ? Warning : Normal);
    else
        lbMakeTime->setCaption(m_orderType == OrderType::Errand ? "준비시간" : "조리시간");
}

void OrderBox::proc_Cooking_Time(int groupDelay, int storeMinutes)
{
    CCB_WAIT_TIME->clear();
    // The delay is part of the code: with a delay of 10, a step of 20 gets the code 30, and a
    // store time of 15 is preset as 25. terms() therefore returns the lengthened time.
    for (const int minutes : CookingSteps)
        CCB_WAIT_TIME->addCode(QString::number(minutes + groupDelay), cookingText(minutes, groupDelay));
    setCookingMinutes(storeMinutes + groupDelay);
}

// Expects the total including the group's delay, hence the 0 for the delay in the text. The combo
// shows that text when no choice matches.
void OrderBox::setCookingMinutes(int minutes)
{
    // A store's own time need not be among the choices.
    CCB_WAIT_TIME->setPlaceholderText(cookingText(minutes, 0));
    setNumber(CCB_WAIT_TIME, minutes);
}

void OrderBox::setCustomerName(const QString& name)
{
    edCustName->setText(name);
}

void OrderBox::setLockSeconds(int seconds)
{
    // The combo can show only a step, so the exact seconds are kept for terms().
    m_lockSeconds = seconds;
    setNumber(CCB_LOCK_TIME, stepFor(LockSteps, seconds));
}

// The overrun has to be stored before showFee(), which redraws the captions.
void OrderBox::showOrder(const LoadedOrder& order)
{
    const DeliveryTerms& terms = order.draft.terms;
    const QString& status = order.state.status;
    CTE_ST_NAME->setText(order.storeName);
    proc_Set_Ord_Path(CCB_O3, terms.path);
    CCB_O3->setValue(terms.path);
    m_restaurantKinds->setEnabled(status == OrderStatus::Received);
    setLockSeconds(terms.lockSeconds);
    // Status codes are compared as numbers, so the lock time stays open up to and including the
    // requested status.
    CCB_LOCK_TIME->setEnabled(toInt(status) <= toInt(OrderStatus::Requested));
    CCB_DEL_CNT->setValue(terms.countClass);
    setNumber(CCB_TAKEOUT_TIME, terms.takeoutMinutes);
    setNumber(CCB_READ_TIME, terms.kitchenMinutes);
    setCookingMinutes(terms.cookingMinutes);
    m_cookingMinutesOver = order.cookingMinutesOver;
    (terms.cookAfterDispatch ? CBR_READY_CTH_Y : CBR_READY_CTH_N)->setChecked(true);
    edCustName->setText(terms.customerName);
    CCE_BASE_FEE->setText(order.baseFee);
    showFee(order.fee);
}

void OrderBox::awaitBaseFee()
{
    CCE_BASE_FEE->setText("배차후결정");
}

void OrderBox::showFee(const Fee& fee)
{
    CSE_DEL_FEE->setValue(fee.amount);
    m_surcharge = fee.surcharge;
    m_feeFailed = false;
    showCaptions();
}

// The last amount and surcharge stay stored; only the caption changes, until showFee() clears the
// failure.
void OrderBox::showFeeFailure()
{
    m_feeFailed = true;
    showCaptions();
}

void OrderBox::focusFee()
{
    CSE_DEL_FEE->setFocus();
}

DeliveryTerms OrderBox::terms() const
{
    // If 75 is stored and stepFor() gives 60 for it, a combo still at 60 returns 75, while another
    // choice returns its own number. A stored time between two steps thus survives an edit of
    // other fields.
    const int chosenLock = toInt(CCB_LOCK_TIME->value());
    return {.orderType = m_orderType,
            .path = CCB_O3->value(),
            .fee = CSE_DEL_FEE->value(),
            .countClass = CCB_DEL_CNT->value(),
            .cookingMinutes = toInt(CCB_WAIT_TIME->value()),
            .cookAfterDispatch = CBR_READY_CTH_Y->isChecked(),
            .lockSeconds = chosenLock == stepFor(LockSteps, m_lockSeconds) ? m_lockSeconds : chosenLock,
            .takeoutMinutes = toInt(CCB_TAKEOUT_TIME->value()),
            .kitchenMinutes = toInt(CCB_READ_TIME->value()),
            .customerName = edCustName->text()};
}

} // namespace intake
