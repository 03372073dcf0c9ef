#include "staff/editor/delivery/DeliveryTab.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/request/Actions.h"
#include "core/request/ListLoad.h"
#include "core/request/RequestLog.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"
#include "staff/common/Controls.h"
#include "staff/deductions/GroupChooser.h"
#include "staff/editor/detail/DetailTab.h"
#include "widgets/Layouts.h"

#include <QButtonGroup>

namespace staff {
namespace {

constexpr qint64 MostFixedAmount = 10'000;
constexpr qint64 MostRate = 100;
const QString FixedAmount = "1";
const QString Rate = "2";

/// Groups two radio buttons, so that each pair has its own choice.
void pair(QWidget* owner, QRadioButton* first, QRadioButton* second)
{
    auto* group = new QButtonGroup(owner);
    group->addButton(first);
    group->addButton(second);
}

} // namespace

StoreFee::StoreFee(QObject* owner, const QString& fixedName, const QString& rateName, const QString& valueName)
    : QObject(owner)
    , m_fixed(makeRadio(fixedName, "정액", Qt::Checked))
    , m_rate(makeRadio(rateName, "정률"))
    , m_value(makeMoneyEdit(valueName, {.maxDigits = 5}))
    , m_unit(makeLabel(valueName + "Unit", "원"))
    , m_kindLine(makePanel(fixedName + "Line", makeRow({m_fixed, m_rate, Stretch{}})))
    , m_valueLine(makePanel(valueName + "Line", makeRow({withWidth(m_value, 110), m_unit, Stretch{}})))
{
    auto* group = new QButtonGroup(this);
    group->addButton(m_fixed);
    group->addButton(m_rate);
    // A pressed button also sets the bound of the figure; a load sets only the unit.
    connect(m_fixed, &QRadioButton::clicked, this, [this] {
        showAs(true);
        m_maximum = MostFixedAmount;
    });
    connect(m_rate, &QRadioButton::clicked, this, [this] {
        showAs(false);
        m_maximum = MostRate;
    });
    connect(m_value, &MoneyEdit::valueEdited, this, [this](qint64 value) {
        if (value > m_maximum)
            m_value->setValue(m_maximum);
    });
}

QString StoreFee::kind() const
{
    return m_fixed->isChecked() ? FixedAmount : Rate;
}

qint64 StoreFee::value() const
{
    return m_value->value();
}

void StoreFee::set(const QString& kind, qint64 value)
{
    const bool fixed = kind == FixedAmount;
    (fixed ? m_fixed : m_rate)->setChecked(true);
    showAs(fixed);
    // The bound follows the kind that was loaded, so that a stored rate cannot be raised past 100.
    m_maximum = fixed ? MostFixedAmount : MostRate;
    m_value->setValue(value);
}

void StoreFee::showAs(bool fixed)
{
    m_unit->setText(fixed ? "원" : "%");
}

DeliveryTab::DeliveryTab(const EditedPerson& person)
    : m_person(person)
    , m_ownStore(new StoreFee(this, "CRBT_PA_MYST_FIXAMT", "CRBT_PA_MYST_FIXRATE", "CCE_PA_MYST_CALAMT"))
    , m_otherStore(new StoreFee(this, "CRBT_PA_OTST_FIXAMT", "CRBT_PA_OTST_FIXRATE", "CCE_PA_OTST_CALAMT"))
    , m_groups(new GroupChooser("CCB_WK_GRP_NO", "cxGridPeopleWkGrpRule", "0"))
    , cxButton12(makeSaveButton("cxButton12", "저장하기"))
{
    setObjectName("tsDelivery");
    pair(this, CRBT_PA_SHARE, CRBT_PA_NOSHARE);
    pair(this, cxRadioButton1, cxRadioButton2);
    pair(this, cxRadioButton3, cxRadioButton4);
    for (int count = 1; count <= 10; ++count)
        CICB_PA_SAME_CARCNT->addCode(QString::number(count), QString::number(count) + "건");
    for (CodeCombo* hour : {CICB_PA_SHARE_SH, CICB_PA_SHARE_EH})
        fillWithClock(hour, 24, "시");
    for (CodeCombo* minute : {CICB_PA_SHARE_SM, CICB_PA_SHARE_EM})
        fillWithClock(minute, 60, "분");
    for (int minutes = 3; minutes <= 30; ++minutes)
        CICB_PA_AFTER_M->addCode(QString::number(minutes), QString::number(minutes).rightJustified(2, u'0') + " 분");

    QFrame* fees = makeCard("기본배송 수수료", makeForm({{"내가게 정산구분", m_ownStore->kindLine()},
                                                         {"내가게 정산가격", m_ownStore->valueLine()},
                                                         {"타가게 정산구분", m_otherStore->kindLine()},
                                                         {"타가게 정산가격", m_otherStore->valueLine()}}));
    QFrame* dispatch =
        makeCard("배차설정", makeForm({{"공유설정", makeRow({CRBT_PA_SHARE, CRBT_PA_NOSHARE, Stretch{}})},
                                       {"동시배차건수", makeRow({withWidth(CICB_PA_SAME_CARCNT, 100), Stretch{}})},
                                       {"미공유시간", makeRow({CICB_PA_SHARE_SH, CICB_PA_SHARE_SM, "~",
                                                               CICB_PA_SHARE_EH, CICB_PA_SHARE_EM, Stretch{}})},
                                       {"완료가능시간", makeRow({withWidth(CICB_PA_AFTER_M, 100), Stretch{}})}}));
    QFrame* rider =
        makeCard("배송원 설정", makeForm({{"배달대행 요금", makeRow({cxRadioButton1, cxRadioButton2, Stretch{}})},
                                          {"자동 출근", makeRow({cxRadioButton3, cxRadioButton4, Stretch{}})}}));
    ::fill(this,
           makeColumn(
               // The settings take the room that they need, and the fee table, which is wide, the rest.
               {grow(makeRow({makeColumn({fees, dispatch, rider, Stretch{}}), grow(makeCard(m_groups), 1)})),
                makeButtonRow({Stretch{}, cxButton12})}),
           Spacing);

    onClick(cxButton12, this, &DeliveryTab::proc_Save_Dvry);
}

void DeliveryTab::proc_init()
{
    m_loaded = m_person.isNew();
    CRBT_PA_SHARE->setChecked(true);
    CICB_PA_SAME_CARCNT->setValue("3");
    setTimeWindow("00000450", {CICB_PA_SHARE_SH, CICB_PA_SHARE_SM, CICB_PA_SHARE_EH, CICB_PA_SHARE_EM});
    CICB_PA_AFTER_M->setValue("5");
    m_ownStore->set(FixedAmount, 0);
    m_otherStore->set(FixedAmount, 0);
    cxRadioButton1->setChecked(true);
    cxRadioButton3->setChecked(true);
    // The last rider's group must not be shown, nor saved, under this one.
    m_groups->clear();
    m_groupsListed = false;
    m_storedFeeGroup = "0";
}

void DeliveryTab::setSavable(bool savable)
{
    cxButton12->setEnabled(savable);
}

void DeliveryTab::proc_Load_WkGrp(const QString& storeCode)
{
    m_groups->clear();
    m_groupsListed = m_groups->proc_GetComboWkGrpInfo(storeCode);
}

void DeliveryTab::proc_Load_Dvry()
{
    const Request request = deliveryLoadRequest(m_person);
    const Replies replies = SendRequestList(request);
    if (replies.empty()) {
        logNoReply(request.id);
        ShowMsgBox(LAN_NET_FAIL);
        return;
    }
    std::optional<Row> settings;
    bool unread = false;
    const ListOutcome outcome = readPackets(request.id, replies, [&](const Reply& reply) {
        if (settings || unread || reply.rows.empty())
            return;
        settings = deliverySettingsLayout().read(request.id, reply.rows.front());
        // The settings on the screen saved back would overwrite the stored ones.
        unread = !settings;
    });
    if (outcome.kind == ListOutcome::Kind::Refused)
        ShowMsgBox(LAN_FAILED + "\r\n" + outcome.message);
    else if (unread)
        ShowMsgBox(LAN_FAILED);
    m_loaded = outcome.complete() && !unread;
    if (!settings)
        return;
    using Field = DeliverySettingField;
    const Row& row = *settings;
    (row.view(Field::Shared) == u"Y" ? CRBT_PA_SHARE : CRBT_PA_NOSHARE)->setChecked(true);
    setTimeWindow(row.value(Field::UnsharedHours),
                  {CICB_PA_SHARE_SH, CICB_PA_SHARE_SM, CICB_PA_SHARE_EH, CICB_PA_SHARE_EM});
    CICB_PA_SAME_CARCNT->setValue(row.value(Field::SimultaneousOrders));
    CICB_PA_AFTER_M->setValue(row.value(Field::CompletionMinutes));
    m_ownStore->set(row.value(Field::OwnStoreKind), row.toInt64(Field::OwnStoreValue));
    m_otherStore->set(row.value(Field::OtherStoreKind), row.toInt64(Field::OtherStoreValue));
    (row.view(Field::FeeShown) == u"Y" ? cxRadioButton1 : cxRadioButton2)->setChecked(true);
    (row.view(Field::AutoClockIn) == u"Y" ? cxRadioButton3 : cxRadioButton4)->setChecked(true);
    m_storedFeeGroup = row.value(Field::FeeGroup);
    m_groups->chooseGroup(m_storedFeeGroup);
}

DeliverySettings DeliveryTab::settings() const
{
    return {.shared = CRBT_PA_SHARE->isChecked(),
            .unsharedHours = timeWindow({CICB_PA_SHARE_SH, CICB_PA_SHARE_SM, CICB_PA_SHARE_EH, CICB_PA_SHARE_EM}),
            .simultaneousOrders = CICB_PA_SAME_CARCNT->value().toInt(),
            .completionMinutes = CICB_PA_AFTER_M->value().toInt(),
            .ownStoreKind = m_ownStore->kind(),
            .ownStoreValue = m_ownStore->value(),
            .otherStoreKind = m_otherStore->kind(),
            .otherStoreValue = m_otherStore->value(),
            .feeShown = cxRadioButton1->isChecked(),
            .autoClockIn = cxRadioButton3->isChecked(),
            // Without the list of groups the choice says nothing, so the stored group stays.
            .feeGroup = m_groupsListed ? m_groups->groupNumber() : m_storedFeeGroup};
}

void DeliveryTab::proc_Save_Dvry()
{
    if (const auto objection = tabSaveObjection(m_person, m_loaded)) {
        ShowMsgBox(*objection);
        return;
    }
    logErrorAs("proc_Save_Detail Err:", [this] {
        if (sendOrExplain(deliverySaveRequest(m_person, settings()), LAN_FAILED + "\r\n").ok())
            ShowMsgBox(LAN_SAVED);
    });
}

} // namespace staff
