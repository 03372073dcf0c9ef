/*
 * Edits the confirmed time, pay and memo of one rider's day and sends them to the server. openFor
 * fills the window from the rider's record and remembers rider and date; proc_Save_data joins
 * these with the inputs. The pay terms are disabled for the operator, but the checked pay basis
 * still drives the calculation: it picks the sign, the list of factors and whether the pay is
 * multiplied or divided. After a successful save the day goes out with the saved signal.
 */
#include "staff/attendance/PPL_ATTEND_DETAILU.h"

#include "core/request/Actions.h"
#include "core/text/Formats.h"
#include "core/ufunc.h"

#include <QRadioButton>

using namespace staff;

namespace {

// The values are at once the codes in sSal_Type, the ids of the radio buttons and the keys of
// FactorsOfBasis, so they cannot be renumbered in one place.
enum PayBasis { Monthly = 1, Weekly, Daily, Hourly };
constexpr int OtherTerm = 9;

/// The numbers by which a pay is divided or, when it is hourly, multiplied.
struct Factors {
    int lowest;
    int highest;
    int preset;
};

// Hourly pay is multiplied, so its factor may be 0; the other factors are divisors and start at 1.
const std::map<int, Factors> FactorsOfBasis{
    {Monthly, {1, 31, 31}}, {Weekly, {1, 7, 7}}, {Daily, {1, 24, 1}}, {Hourly, {0, 24, 8}}};

QString twoDigits(int number)
{
    return QString::asprintf("%02d", number);
}

void fillNumbers(CodeCombo* combo, int lowest, int highest)
{
    for (int number = lowest; number <= highest; ++number)
        combo->addCode(twoDigits(number), twoDigits(number));
}

LayoutItems makeRadioLine(const QString& caption, const QString& name, QButtonGroup* group,
                          const QList<std::pair<int, QString>>& choices)
{
    LayoutItems radios;
    for (const auto& [code, text] : choices) {
        // The object name ends in the position while the id is the code: the fourth choice of 지급시기
        // is named CRBT_FIX_PAYMENT3 and has the id 9.
        QRadioButton* radio = makeRadio(name + QString::number(radios.size()), text);
        group->addButton(radio, code);
        radios << radio;
    }
    return {caption, makeTiles(4, radios)};
}

void checkCode(QButtonGroup* group, const QString& code, int fallback)
{
    if (QAbstractButton* radio = group->button(toInt(code, fallback)))
        radio->setChecked(true);
}

} // namespace

TFRM_PPL_ATTEND::TFRM_PPL_ATTEND(QWidget* parent)
    : Popup("출/퇴근 상세목록", parent, Centre::OnScreen)
{
    setObjectName("FRM_PPL_ATTEND");
    fillNumbers(CICB_DAILYFIX_H, 0, 23);
    fillNumbers(CICB_DAILYFIX_M, 0, 59);
    CCE_FIX_PAYAMT->setEnabled(false);

    QLayout* time = makeRow({withWidth(CICB_DAILYFIX_H, 64), "시간", withWidth(CICB_DAILYFIX_M, 64), "분", Stretch{}});
    QLayout* pay = makeRow({CCE_FIX_PAYAMT, CBT_FIXTYPE, withWidth(CICB_FIXTYPE, 64), makeLabel({}, "=", Look::Heading),
                            "확정 금액", grow(CCE_DAILYFIXAMT)});
    QPushButton* saveButton = makeSaveButton("CBT_DAILYFIX_SAVE", "저장하기");
    setContent(makeColumn({makeLabel({}, "고용형태", Look::Heading), makePayTerms(), Gap{},
                           makeLabel({}, "일별 근무 확정정보 수정", Look::Heading),
                           makeForm({{"근무 일자", CTE_DAILYFIXDATE},
                                     {"출퇴근시간", makeRow({grow(m_commute), "근무시간", grow(m_worked)})},
                                     {"근무 확정 시간", time},
                                     {"급여", pay},
                                     {"근무 메모", CTE_DAILYFIXMEMO}})}),
               {makeCloseButton("CBT_DAILYFIX_CLOSE"), saveButton});

    // Picking the preset entry once more counts too.
    connectGuarded(CICB_FIXTYPE, &QComboBox::activated, this, "CICB_FIXTYPEClick", &TFRM_PPL_ATTEND::CICB_FIXTYPEClick);
    onClick(saveButton, this, &TFRM_PPL_ATTEND::proc_Save_data);
}

QWidget* TFRM_PPL_ATTEND::makePayTerms()
{
    QLayout* lines = makeForm({
        makeRadioLine("급여조건", "CRBT_FIX_PAYTYPE", m_taxKind,
                      {{1, "근로소득자"}, {2, "사업소득자"}, {3, "아르바이트"}, {OtherTerm, "기타"}}),
        makeRadioLine("계산방식", "CRBT_FIX_PAYCALTYPE", m_payBasis,
                      {{Monthly, "월급"}, {Weekly, "주급"}, {Daily, "일급"}, {Hourly, "시급"}}),
        makeRadioLine("지급시기", "CRBT_FIX_PAYMENT", m_payPeriod,
                      {{1, "월"}, {2, "주"}, {3, "일"}, {OtherTerm, "기타"}}),
    });
    QWidget* terms = makePanel("payTerms", lines, Look::Inset);
    terms->setEnabled(false);
    return terms;
}

void TFRM_PPL_ATTEND::openFor(const TAttData& rider, QDate date)
{
    const WorkDay& day = rider.day(date.day());
    sGubun = rider.sGB;
    sCode = rider.sCode;
    m_date = date;

    checkCode(m_payBasis, rider.sSal_Type, Hourly);
    checkCode(m_taxKind, rider.sTax_Type, OtherTerm);
    checkCode(m_payPeriod, rider.spay_Type, OtherTerm);
    CCE_FIX_PAYAMT->setValue(toInt64(rider.sSal_Amt));
    CCE_DAILYFIXAMT->setAmount(toDouble(day.sFixPay));
    // Reads the checked pay basis and the confirmed pay, so both have to be set before this call.
    proc_Load_data();

    CTE_DAILYFIXDATE->setText(formatDate(date, TimeFormat::Date) + "[" + weekdayLetter(date) + "]");
    m_commute->setText(day.commuteText());
    m_worked->setText(durationText(day.sMin));
    // 570 confirmed minutes select "09" here and "30" below.
    CICB_DAILYFIX_H->setValue(twoDigits(toInt(day.sFixMin) / 60));
    CICB_DAILYFIX_M->setValue(twoDigits(toInt(day.sFixMin) % 60));
    showWhole(CTE_DAILYFIXMEMO, day.sMsg);
    popUp();
    CICB_DAILYFIX_H->setFocus();
}

void TFRM_PPL_ATTEND::proc_Load_data()
{
    // The list belongs to the rider shown before, whose pay basis may be another.
    CICB_FIXTYPE->clear();
    CBT_FIXTYPE->setText(m_payBasis->checkedId() == Hourly ? "*" : "/");
    if (const auto found = FactorsOfBasis.find(m_payBasis->checkedId()); found != FactorsOfBasis.end()) {
        const Factors& factors = found->second;
        fillNumbers(CICB_FIXTYPE, factors.lowest, factors.highest);
        // When a pay is already confirmed, 00 is asked for instead of the preset, and the amount
        // stays as it is. Otherwise the preset is selected, but nothing is calculated until the
        // operator picks an entry.
        CICB_FIXTYPE->setValue(twoDigits(CCE_DAILYFIXAMT->amount() > 0 ? 0 : factors.preset));
    }
}

void TFRM_PPL_ATTEND::CICB_FIXTYPEClick()
{
    const auto pay = static_cast<double>(CCE_FIX_PAYAMT->value());
    const int factor = toInt(CICB_FIXTYPE->value());
    // A monthly pay of 3,100,000 with factor 31 gives 100,000; an hourly pay of 10,000 with factor
    // 8 gives 80,000. The lower limit of 1 prevents a division by zero.
    CCE_DAILYFIXAMT->setAmount(m_payBasis->checkedId() == Hourly ? pay * factor : pay / std::max(factor, 1));
}

void TFRM_PPL_ATTEND::proc_Save_data()
{
    // The time is joined into minutes again: 9 hours and 30 minutes become 570.
    const ConfirmedDay day{.sGubun = sGubun,
                           .sCode = sCode,
                           .date = m_date,
                           .minutes = toInt(CICB_DAILYFIX_H->value()) * 60 + toInt(CICB_DAILYFIX_M->value()),
                           .pay = plainAmount(CCE_DAILYFIXAMT->amount()),
                           .memo = CTE_DAILYFIXMEMO->committedText().trimmed()};
    // The sheet is told, and the window hidden, once the request has succeeded and tellAndStay has
    // returned true. After a failed request the window stays open with its inputs.
    if (sendOrExplain(saveRequest(day), LAN_FAILED + "\r\n").ok() && tellAndStay(this, LAN_SAVED)) {
        emit saved(day);
        hide();
    }
}
