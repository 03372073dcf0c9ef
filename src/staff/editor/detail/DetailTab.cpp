#include "staff/editor/detail/DetailTab.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/CommonCode.h"
#include "core/request/Actions.h"
#include "core/request/ListLoad.h"
#include "core/request/RequestLog.h"
#include "core/text/Formats.h"
#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"
#include "core/uTcpClient.h"
#include "platform/Clock.h"
#include "staff/common/Controls.h"
#include "widgets/Layouts.h"

#include <QButtonGroup>
#include <QPointer>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <numeric>

namespace staff {
namespace {

using enum ColumnKind;

struct Choice {
    QString code;
    QString caption;
};

QButtonGroup* makeChoices(QWidget* owner, const QString& prefix, const QList<Choice>& choices, QBoxLayout*& row)
{
    auto* group = new QButtonGroup(owner);
    row = makeRow({}, Spacing);
    for (int index = 0; const Choice& choice : choices) {
        QRadioButton* button = makeRadio(prefix + QString::number(index++), choice.caption);
        group->addButton(button, choice.code.toInt());
        row->addWidget(button);
    }
    row->addStretch();
    return group;
}

void clearChoice(QButtonGroup* group)
{
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

/// A code that is no number counts as 1; one that no button has leaves them all up.
void setChoice(QButtonGroup* group, const QString& code)
{
    clearChoice(group);
    if (QAbstractButton* button = group->button(toInt(code, 1)))
        button->setChecked(true);
}

QString choiceOf(const QButtonGroup* group)
{
    return group->checkedId() < 0 ? QString() : QString::number(group->checkedId());
}

QString dayText(QDate day)
{
    return formatDate(day, TimeFormat::Date);
}

QStringList numbersOf(const std::vector<DailyCharge>& charges)
{
    QStringList numbers;
    for (const DailyCharge& charge : charges) {
        if (!charge.number.isEmpty())
            numbers << charge.number;
    }
    return numbers;
}

/// The values of a deduction as its add sends them.
QString addedAs(const DailyCharge& charge)
{
    return QStringList{charge.name, QString::number(charge.amount), OnlyDigits(charge.firstDay),
                       OnlyDigits(charge.lastDay)}
        .join(GS_SEP);
}

Grid<DailyCharge>::Columns chargeColumns()
{
    const auto limited = [](QString DailyCharge::*day) {
        return [day](DailyCharge& charge, const CellValue& value) { charge.*day = value.toText().left(10); };
    };
    return {
        {{.name = "CHARGE_NO", .caption = "CHARGE_NO", .visibility = ColumnVisibility::Hidden}, &DailyCharge::number},
        {{.name = "CHARGE_NAME", .caption = "차감명", .kind = Code, .width = 120, .stretch = true, .editable = true},
         &DailyCharge::name},
        {{.name = "CHARGE_AMT", .caption = "금액", .kind = Amount, .width = 90, .editable = true},
         &DailyCharge::amount},
        {{.name = "CHARGE_SDATE", .caption = "시작일", .width = 96, .editable = true, .alignment = Qt::AlignHCenter},
         &DailyCharge::firstDay,
         limited(&DailyCharge::firstDay)},
        {{.name = "CHARGE_EDATE", .caption = "종료일", .width = 96, .editable = true, .alignment = Qt::AlignHCenter},
         &DailyCharge::lastDay,
         limited(&DailyCharge::lastDay)},
    };
}

CodeTable codesOf(const QString& group)
{
    CodeTable codes;
    for (const TCOM_CODE_LIST& code : COM_CODE_LIST) {
        if (code.SY_CODE == group)
            codes.add(code.DT_CODE, code.DT_NAME);
    }
    return codes;
}

const CodeTable PlacesOfWork{{"1", "주방"}, {"2", "홀"}, {"9", "기타"}};

void fillWith(CodeCombo* combo, const CodeTable& codes)
{
    combo->clear();
    for (const CodeTable::Entry& entry : codes.entries())
        combo->addCode(entry.code, entry.name);
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

} // namespace

void fillWithCodes(CodeCombo* combo, const QString& group)
{
    fillWith(combo, codesOf(group));
}

void fillWithClock(CodeCombo* combo, int count, const QString& unit)
{
    for (int value = 0; value < count; ++value) {
        const QString digits = QString::number(value).rightJustified(2, u'0');
        combo->addCode(digits, digits + " " + unit);
    }
}

QString timeWindow(std::initializer_list<const CodeCombo*> combos)
{
    QString window;
    for (const CodeCombo* combo : combos)
        window += combo->currentText().left(2);
    return window;
}

void setTimeWindow(const QString& window, std::initializer_list<CodeCombo*> combos)
{
    for (int index = 0; CodeCombo * combo : combos)
        combo->setValue(window.mid(2 * index++, 2));
}

DetailTab::DetailTab(const EditedPerson& person)
    : m_person(person)
    , cxButton9(makeSaveButton("cxButton9", "저장하기"))
    , CTV_WK_CHARGE(makeNamed<Grid<DailyCharge>>("CTV_WK_CHARGE", chargeColumns(), FixedGrid))
    , cxButton3(makeSaveButton("cxButton3"))
{
    setObjectName("tsDetail");
    QBoxLayout* incomeRow = nullptr;
    QBoxLayout* basisRow = nullptr;
    QBoxLayout* timeRow = nullptr;
    m_incomeKinds =
        makeChoices(this, "CRBT_PA_PAYTYPE",
                    {{"1", "근로소득자"}, {"2", "사업소득자"}, {"3", "아르바이트"}, {"9", "기타"}}, incomeRow);
    m_payBases =
        makeChoices(this, "CRBT_PA_PAYCALTYPE", {{"1", "월급"}, {"2", "주급"}, {"3", "일급"}, {"4", "시급"}}, basisRow);
    m_payTimes = makeChoices(this, "CRBT_PA_PAYMENT", {{"1", "월"}, {"2", "주"}, {"3", "일"}, {"9", "기타"}}, timeRow);
    for (CodeCombo* hour : {CICB_PA_SWORK_H, CICB_PA_EWORK_H})
        fillWithClock(hour, 24, "시");
    for (CodeCombo* minute : {CICB_PA_SWORK_M, CICB_PA_EWORK_M})
        fillWithClock(minute, 60, "분");
    fillWithCodes(CICB_PA_MYBANK, "BT");
    CTE_PA_MYACCOUNT->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.\\-]*"), CTE_PA_MYACCOUNT));
    CTV_WK_CHARGE->setCodes("CHARGE_NAME", codesOf("WC"));

    QFrame* terms =
        makeCard("고용형태", makeForm({{"급여조건", incomeRow},
                                       {"계산방식", basisRow},
                                       {"지급시기", timeRow},
                                       {"금액", makeRow({withWidth(CCE_PA_PAYAMT, 160), "원", Stretch{}})},
                                       {"근무시간", makeRow({CICB_PA_SWORK_H, CICB_PA_SWORK_M, "~", CICB_PA_EWORK_H,
                                                             CICB_PA_EWORK_M, Stretch{}})},
                                       {CLB_MOVE_TYPE, makeRow({withWidth(CICB_MOVE_TYPE, 160), Stretch{}})}}));
    QFrame* account = makeCard(
        "내계좌",
        makeForm({{"은행명", CICB_PA_MYBANK}, {"계좌번호", CTE_PA_MYACCOUNT}, {"예금주", CTE_PA_ACCOUNT_OWNER}}));
    m_chargeGroup = makeCard("일비차감", CTV_WK_CHARGE, {cxButton1, cxButton2, cxButton3});
    m_chargeGroup->setObjectName("CGB_WK_CHARGE");
    ::fill(this,
           makeColumn({grow(makeRow({grow(makeColumn({terms, account, Stretch{}}), 1), grow(m_chargeGroup, 1)})),
                       makeButtonRow({Stretch{}, cxButton9})}),
           Spacing);

    onClick(cxButton9, this, &DetailTab::proc_Save_Detail);
    onClick(cxButton1, this, &DetailTab::addCharge);
    onClick(cxButton2, this, [this] {
        if (CTV_WK_CHARGE->focusedRecord())
            proc_Save_Charge(true);
    });
    onClick(cxButton3, this, [this] { proc_Save_Charge(false); });
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{CCE_PA_PAYAMT, CTE_PA_MYACCOUNT, CTE_PA_ACCOUNT_OWNER})
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

void DetailTab::proc_Gubun()
{
    const bool rider = m_person.isRider();
    CLB_MOVE_TYPE->setText(rider ? "배송수단" : "근무장소");
    if (rider)
        fillWithCodes(CICB_MOVE_TYPE, "WV");
    else
        fillWith(CICB_MOVE_TYPE, PlacesOfWork);
    m_chargeGroup->setVisible(rider);
}

void DetailTab::proc_init()
{
    m_loaded = m_person.isNew();
    setTimeWindow("09002350", {CICB_PA_SWORK_H, CICB_PA_SWORK_M, CICB_PA_EWORK_H, CICB_PA_EWORK_M});
    if (CICB_MOVE_TYPE->count() > 0)
        CICB_MOVE_TYPE->setCurrentIndex(0);
    for (QButtonGroup* group : {m_incomeKinds, m_payBases, m_payTimes})
        clearChoice(group);
    CCE_PA_PAYAMT->setValue(0);
    if (CICB_PA_MYBANK->count() > 0)
        CICB_PA_MYBANK->setCurrentIndex(0);
    CTE_PA_MYACCOUNT->setText({});
    CTE_PA_ACCOUNT_OWNER->setText({});
    // The last person's deductions must not be shown, nor saved, under this one.
    CTV_WK_CHARGE->clear();
    CTV_WK_CHARGE->setCodes("CHARGE_NAME", codesOf("WC"));
}

void DetailTab::setSavable(bool savable)
{
    for (QPushButton* button : {cxButton9, cxButton1, cxButton2, cxButton3})
        button->setEnabled(savable);
}

void DetailTab::proc_Load_Detail()
{
    m_termsUnread = false;
    m_loaded = loadCharges(true).complete() && !m_termsUnread;
}

ListOutcome DetailTab::loadCharges(bool withTerms)
{
    const Request request = detailLoadRequest(m_person);
    const Replies replies = SendRequestList(request);
    if (replies.empty()) {
        logNoReply(request.id);
        ShowMsgBox(LAN_NET_FAIL);
        return {ListOutcome::Kind::NoReply};
    }
    std::vector<DailyCharge> charges;
    const ListOutcome outcome = readPackets(request.id, replies, [&](const Reply& reply) {
        if (withTerms && !reply.rows.empty()) {
            if (const std::optional<Row> terms = termsLayout().read(request.id, reply.rows.front())) {
                fillTerms(*terms);
            } else {
                // Empty fields saved back would overwrite the stored terms.
                m_termsUnread = true;
                ShowMsgBox(LAN_FAILED);
            }
        }
        if (!m_person.isRider())
            return;
        for (const Row& row : reply.rows2) {
            using Field = ChargeField;
            charges.push_back({.number = row.value(Field::Number),
                               .name = row.value(Field::Name),
                               .amount = roundedAmount(row.toDouble(Field::Amount)),
                               .firstDay = shownDay(row.value(Field::FirstDay)),
                               .lastDay = shownDay(row.value(Field::LastDay))});
        }
    });
    if (withTerms || outcome.complete())
        CTV_WK_CHARGE->setRecords(std::move(charges));
    if (outcome.kind == ListOutcome::Kind::Refused)
        ShowMsgBox(LAN_FAILED + "\r\n" + outcome.message);
    return outcome;
}

std::optional<std::vector<int>> DetailTab::learnMissingNumbers()
{
    const std::vector<DailyCharge> before = CTV_WK_CHARGE->records();
    std::vector<int> places(before.size());
    std::iota(places.begin(), places.end(), 0);
    if (std::ranges::none_of(before, &DailyCharge::awaitingNumber))
        return places;
    const QPointer alive(this);
    const ListOutcome outcome = loadCharges(false);
    if (!alive)
        return std::nullopt;
    if (outcome.kind == ListOutcome::Kind::Faulty)
        ShowMsgBox(LAN_FAILED);
    if (!outcome.complete())
        return std::nullopt;
    QStringList taken = numbersOf(before);
    std::vector<DailyCharge> rows = CTV_WK_CHARGE->records();
    for (std::size_t index = 0; index < before.size(); ++index) {
        DailyCharge charge = before[index];
        const auto found = std::ranges::find_if(rows, [&](const DailyCharge& row) {
            if (charge.awaitingNumber())
                return !row.number.isEmpty() && !taken.contains(row.number) && addedAs(row) == charge.sentAs;
            return !charge.number.isEmpty() && row.number == charge.number;
        });
        if (charge.awaitingNumber()) {
            if (found != rows.end())
                taken << (charge.number = found->number);
            charge.sentAs.clear();
        }
        if (found == rows.end()) {
            places[index] = static_cast<int>(rows.size());
            rows.push_back(std::move(charge));
        } else {
            places[index] = static_cast<int>(found - rows.begin());
            *found = std::move(charge);
        }
    }
    CTV_WK_CHARGE->setRecords(std::move(rows));
    return places;
}

void DetailTab::fillTerms(const Row& row)
{
    using Field = DetailField;
    CICB_PA_MYBANK->setValue(row.value(Field::OwnBank));
    CTE_PA_MYACCOUNT->setText(row.value(Field::OwnAccount));
    CTE_PA_ACCOUNT_OWNER->setText(row.value(Field::AccountHolder));
    setChoice(m_payBases, row.value(Field::PayBasis));
    setChoice(m_incomeKinds, row.value(Field::IncomeKind));
    setChoice(m_payTimes, row.value(Field::PayTime));
    CCE_PA_PAYAMT->setValue(roundedAmount(row.toDouble(Field::Amount)));
    setTimeWindow(row.value(Field::WorkHours), {CICB_PA_SWORK_H, CICB_PA_SWORK_M, CICB_PA_EWORK_H, CICB_PA_EWORK_M});
    CICB_MOVE_TYPE->setValue(row.value(Field::Transport));
}

PayTerms DetailTab::terms() const
{
    return {.ownBank = CICB_PA_MYBANK->value(),
            .ownAccount = RemoveDash(CTE_PA_MYACCOUNT->committedText()),
            .accountHolder = CTE_PA_ACCOUNT_OWNER->committedText().trimmed(),
            .payBasis = choiceOf(m_payBases),
            .incomeKind = choiceOf(m_incomeKinds),
            .payTime = choiceOf(m_payTimes),
            .amount = CCE_PA_PAYAMT->value(),
            .workHours = timeWindow({CICB_PA_SWORK_H, CICB_PA_SWORK_M, CICB_PA_EWORK_H, CICB_PA_EWORK_M}),
            .transport = CICB_MOVE_TYPE->value()};
}

void DetailTab::proc_Save_Detail()
{
    if (const auto objection = tabSaveObjection(m_person, m_loaded)) {
        ShowMsgBox(*objection);
        return;
    }
    logErrorAs("proc_Save_Detail Err:", [this] {
        if (sendOrExplain(payTermsSaveRequest(m_person, terms()), LAN_FAILED + "\r\n").ok())
            ShowMsgBox(LAN_SAVED);
    });
}

void DetailTab::addCharge()
{
    const QDate today = platform::now().date();
    const CodeTable& names = CTV_WK_CHARGE->column("CHARGE_NAME").codes;
    const QString first = names.entries().isEmpty() ? QString() : names.entries().first().code;
    const int index = CTV_WK_CHARGE->append(
        {.name = first, .amount = 0, .firstDay = dayText(today), .lastDay = dayText(today.addDays(30))});
    CTV_WK_CHARGE->focusRecord(index);
}

CheckResult DetailTab::func_Send_Rtn(const Request& request)
{
    CheckResult result{.kind = CheckResult::Kind::SendFailed};
    logErrorAs("func_Send_Rtn Err:", [&] {
        const Reply reply = SendRequest(request);
        if (!reply.received) {
            result.kind = CheckResult::Kind::NoReply;
            logNoReply(request.id);
        } else if (reply.ok()) {
            result.kind = CheckResult::Kind::Accepted;
        } else {
            result = {.kind = CheckResult::Kind::Refused, .message = reply.message};
            logRefusal(request.id, reply);
        }
    });
    return result;
}

void DetailTab::proc_Save_Charge(bool remove)
{
    if (m_person.isNew()) {
        ShowMsgBox(registerFirstText(m_person));
        return;
    }
    const QPointer alive(this);
    if (remove) {
        const DailyCharge* focused = CTV_WK_CHARGE->focusedRecord();
        if (!focused)
            return;
        int index = CTV_WK_CHARGE->focusedRecordIndex();
        if (focused->awaitingNumber()) {
            // Only its number deletes it on the server: the numbers are read first. One the server does not have
            // is only dropped from the grid.
            const auto places = learnMissingNumbers();
            if (!places || !alive)
                return;
            index = places->at(static_cast<std::size_t>(index));
        }
        const DailyCharge& charge = CTV_WK_CHARGE->record(index);
        const CheckResult result = charge.number.isEmpty() ? CheckResult{.kind = CheckResult::Kind::Accepted}
                                                           : func_Send_Rtn(chargeChangeRequest(charge, false));
        if (!alive)
            return;
        if (result.ok()) {
            CTV_WK_CHARGE->remove(index);
            ShowMsgBox("삭제했습니다.");
        } else {
            // Without a reply there is no message of the server's to show.
            ShowMsgBox(result.message.isEmpty() ? LAN_NET_FAIL : result.message);
        }
        return;
    }

    if (!learnMissingNumbers() || !alive)
        return;
    const std::vector<DailyCharge>& rows = CTV_WK_CHARGE->records();
    if (rows.empty())
        return;
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const bool firstFits = OnlyDigits(rows[index].firstDay).size() == 8;
        const bool lastFits = OnlyDigits(rows[index].lastDay).size() == 8;
        if (firstFits && lastFits)
            continue;
        CTV_WK_CHARGE->modify(index, [&](DailyCharge& charge) {
            if (!firstFits)
                charge.firstDay.clear();
            if (!lastFits)
                charge.lastDay.clear();
        });
        ShowMsgBox(QString::number(index + 1) + "번째에 날짜형식이 안맞는게 있습니다.");
        return;
    }
    QStringList errors;
    std::vector<int> added;
    const std::vector<DailyCharge> sent = rows;
    for (int index = 0; const DailyCharge& charge : sent) {
        const bool isNew = charge.number.isEmpty();
        const CheckResult result =
            func_Send_Rtn(isNew ? chargeAddRequest(m_person, charge) : chargeChangeRequest(charge, true));
        // A row without a reply may well be saved, so it is told as unanswered and not as refused.
        if (!result.ok())
            errors << QString::number(index + 1)
                          + "번째 Err:" + (result.kind == CheckResult::Kind::NoReply ? LAN_NET_FAIL : result.message);
        // Added, or perhaps added without a reply: its number is read before anything else is sent for it, so
        // that it is changed from then on instead of added again. What the server refused stays as it was typed.
        if (isNew && (result.ok() || result.message.isEmpty()))
            added.push_back(index);
        ++index;
    }
    if (!alive)
        return;
    for (const int index : added)
        CTV_WK_CHARGE->modify(index,
                              [&](DailyCharge& row) { row.sentAs = addedAs(sent[static_cast<std::size_t>(index)]); });
    const bool learnt = learnMissingNumbers().has_value();
    if (!alive)
        return;
    if (!errors.isEmpty())
        ShowMsgBox(errors.join("\r\n"));
    else if (learnt)
        ShowMsgBox(LAN_SAVED);
}

} // namespace staff
