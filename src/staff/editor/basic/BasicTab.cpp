#include "staff/editor/basic/BasicTab.h"

#include "core/Edition.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/CommonCode.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/request/Actions.h"
#include "core/request/RequestLog.h"
#include "core/text/Formats.h"
#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"
#include "core/uTcpClient.h"
#include "platform/Clock.h"
#include "staff/common/Controls.h"
#include "staff/editor/basic/OptionalDateEdit.h"
#include "widgets/Layouts.h"

#include <QButtonGroup>
#include <QLocale>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace staff {
namespace {

enum CheckTag { LoginIdCheck = 1, EmployeeNumberCheck = 2 };

const QList<std::pair<QString, QString>> Statuses{
    {"1", "정상"}, {"2", "정지"}, {"0", "삭제"}, {"3", "퇴직"}, {"9", "캐쉬부족"}};
const QString CashShortage = "9";

void allowOnly(TextEdit* edit, const QString& pattern)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

QString amountText(double amount)
{
    return QLocale(QLocale::Korean).toString(amount, 'f', 0) + " 원";
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QDate dayOf(const QString& digits)
{
    return QDate::fromString(digits.trimmed(), "yyyyMMdd");
}

} // namespace

BasicTab::BasicTab(EditedPerson& person, QWidget* photo)
    : m_person(person)
    , CDE_PA_FIRST_WORKDATE(new OptionalDateEdit("CDE_PA_FIRST_WORKDATE", false))
    , CDE_PA_RETIRE_DATE(new OptionalDateEdit("CDE_PA_RETIRE_DATE", true))
    , m_statuses(new QButtonGroup(this))
    , CBT_PEOPLE_SAVE(makeSaveButton("CBT_PEOPLE_SAVE", "저장하기"))
{
    setObjectName("tsBasic");
    allowOnly(CTE_PA_ID, "[a-zA-Z0-9]+");
    allowOnly(CTE_PA_ENO, "[a-zA-Z0-9]+");
    for (TextEdit* phone : {CTE_PA_AUTH_PHONE, CTE_PA_PHONE})
        allowOnly(phone, "[0-9.\\-]*");
    allowOnly(CTE_JUMINNUM, "[0-9.]*");
    CTE_PA_WORK_CD->setEnabled(false);

    const int thisYear = platform::now().date().year();
    for (int year = thisYear - 100; year <= thisYear - 10; ++year)
        CICB_PA_YEAR->addCode(twoDigits(year % 100), QString::number(year) + "년");
    for (int month = 1; month <= 12; ++month)
        CICB_PA_MONTH->addCode(twoDigits(month), twoDigits(month) + "월");
    for (int day = 1; day <= 31; ++day)
        CICB_PA_DAY->addCode(twoDigits(day), twoDigits(day) + "일");

    auto* sexes = new QButtonGroup(this);
    for (QRadioButton* sex : {CRB_PA_MALE, CRB_PA_FEMALE, CRB_PA_UNKNOWN})
        sexes->addButton(sex);
    QList<QWidget*> statusButtons;
    for (const auto& [code, caption] : Statuses) {
        QRadioButton* button = makeRadio("CRB_PA_STATUS" + code, caption);
        m_statuses->addButton(button, code.toInt());
        statusButtons << button;
    }
    connect(m_statuses, &QButtonGroup::idClicked, this, [this](int id) { m_status = QString::number(id); });

    m_residentRow = makePanel("pnlResident", makeRow({grow(CTE_JUMINNUM), "-", grow(CTE_JUMINNUM2)}, Spacing / 2));
    m_legalNameRow = makePanel("pnlRealName", edtRealNM);
    m_gradeRow = makePanel("pnlGrade", makeRow({grow(CTE_PA_GRADE_CNT), CBT_PEOPLE_POINT}));
    QLabel* payWord = makeLabel("CLB_PA_VESOPAY", edition().EDITION_PAY_WORD);
    m_chargeAccount = makeCard("충전계좌", makeForm({{"은행명", CICB_PA_CHARGE_BANK},
                                                     {"계좌번호", CTE_PA_CHARGE_ACCOUNT},
                                                     {payWord, makeRow({grow(CCE_PA_VESOPAY), CBT_VESOPAY_LIST})},
                                                     {"예치금", CCE_PA_DEPOSIT}}));
    m_chargeAccount->setObjectName("CGB_CHARGE_ACCOUNT");
    CCE_PA_DEPOSIT->setEnabled(false);
    for (QLabel* amount : {CCE_PA_VESOPAY, CCE_PA_DEPOSIT})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    LayoutItems statusTiles;
    for (QWidget* button : statusButtons)
        statusTiles << button;
    QBoxLayout* birthRow = makeRow({grow(CICB_PA_YEAR), grow(CICB_PA_MONTH), grow(CICB_PA_DAY)}, Spacing / 2);
    QGridLayout* form = m_form = makeForm({
        {"*소속가맹점", CICB_PA_ST},
        {"*코드", CTE_PA_WORK_CD},
        {"*아이디", makeRow({grow(CTE_PA_ID), CBT_AUTH_ID})},
        {"*비번", CTE_PA_PASS},
        {"*성명", CTE_PA_NAME},
        {"*사번", makeRow({grow(CTE_PA_ENO), CBT_AUTH_ENO})},
        {"*인증단말기번호", CTE_PA_AUTH_PHONE},
        {"*휴대폰번호", CTE_PA_PHONE},
        {"*생년월일", birthRow},
        {"*성별", makeRow({CRB_PA_MALE, CRB_PA_FEMALE, CRB_PA_UNKNOWN, Stretch{}})},
        {"입사일", CDE_PA_FIRST_WORKDATE},
        {"퇴사일", CDE_PA_RETIRE_DATE},
        {"주소", CTE_PA_ADD},
        {"*주민등록번호", m_residentRow},
        {"*실명(소득신고용)", m_legalNameRow},
    });
    // The grade and the state stand beside the fields, so that the tab fits a low screen.
    m_stateForm = makeForm({{"평점", m_gradeRow}, {CLB_PA_STATUS, makeTiles(3, statusTiles)}});
    ::fill(this,
           makeColumn({grow(makeRow({grow(makeCard(makeColumn({form, Stretch{}})), 3),
                                     grow(makeColumn({photo, makeCard(m_stateForm), m_chargeAccount, Stretch{}}), 2)})),
                       makeButtonRow({Stretch{}, CBT_PEOPLE_SAVE})}),
           Spacing);

    onClick(CBT_AUTH_ID, this, [this] { CBT_AUTH_IDClick(LoginIdCheck); });
    onClick(CBT_AUTH_ENO, this, [this] { CBT_AUTH_IDClick(EmployeeNumberCheck); });
    onClick(CBT_PEOPLE_SAVE, this, &BasicTab::proc_Save_Worker);
    onClick(CBT_PEOPLE_POINT, this, [this] { emit evaluationsRequested(); });
    onClick(CBT_VESOPAY_LIST, this, [this] { emit cashRequested(); });
    // A changed value must be confirmed again.
    connect(CTE_PA_ID, &QLineEdit::textEdited, CBT_AUTH_ID, [this] { CBT_AUTH_ID->setEnabled(true); });
    connect(CTE_PA_ENO, &QLineEdit::textEdited, CBT_AUTH_ENO, [this] { CBT_AUTH_ENO->setEnabled(true); });
    connect(CTE_PA_ID, &QLineEdit::returnPressed, CBT_AUTH_ID, &QPushButton::click);
    connect(CTE_PA_ENO, &QLineEdit::returnPressed, CBT_AUTH_ENO, &QPushButton::click);
    for (TextEdit* edit : {CTE_PA_PASS, CTE_PA_NAME, edtRealNM, CTE_JUMINNUM, CTE_PA_PHONE})
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(CTE_PA_AUTH_PHONE, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    for (TextEdit* phone : {CTE_PA_AUTH_PHONE, CTE_PA_PHONE})
        connect(phone, &QLineEdit::editingFinished, this, [this, phone] { CTE_PA_AUTH_PHONEExit(phone); });
    connectGuarded(CICB_PA_DAY, &CodeCombo::valueEdited, this, "CICB_PA_DAYPropertiesChange",
                   &BasicTab::CICB_PA_DAYPropertiesChange);
}

void BasicTab::proc_Gubun()
{
    const bool rider = m_person.isRider();
    showRow(m_gradeRow, rider);
    m_chargeAccount->setVisible(rider);
    CLB_PA_STATUS->setText("*" + m_person.kindName() + " 상태");
    arrangeResidentRows();
}

void BasicTab::arrangeResidentRows()
{
    const bool rider = m_person.isRider();
    for (QWidget* row : {m_residentRow, m_legalNameRow}) {
        showRow(row, rider);
        row->setEnabled(rider);
    }
}

void BasicTab::showRow(QWidget* row, bool shown)
{
    row->setVisible(shown);
    QGridLayout* form = m_form->indexOf(row) >= 0 ? m_form : m_stateForm;
    const int index = form->indexOf(row);
    if (index < 0)
        return;
    // Its caption stands in the same line, one cell before it.
    int line = 0, column = 0, lines = 0, columns = 0;
    form->getItemPosition(index, &line, &column, &lines, &columns);
    if (QLayoutItem* caption = form->itemAtPosition(line, column - 1); caption && caption->widget())
        caption->widget()->setVisible(shown);
}

void BasicTab::proc_init()
{
    m_loaded = m_person.isNew();
    CICB_PA_ST->clear();
    if (const TST_LIST* store = ST_LIST.find(m_person.storeCode))
        CICB_PA_ST->addCode(store->ST_CODE, store->ST_NAME);
    CICB_PA_CHARGE_BANK->clear();
    for (const TCOM_CODE_LIST& code : COM_CODE_LIST) {
        if (code.SY_CODE == u"CT" && (!m_person.isNew() || code.DATA_STATUS == DataStatus::Normal))
            CICB_PA_CHARGE_BANK->addCode(code.DT_CODE, code.DT_NAME);
    }
    if (CICB_PA_CHARGE_BANK->count() > 0)
        CICB_PA_CHARGE_BANK->setCurrentIndex(0);

    // Whatever the last person left is gone before this one is shown, also when their load fails.
    const QDate today = platform::now().date();
    for (TextEdit* edit :
         {CTE_PA_WORK_CD, CTE_PA_GRADE_CNT, CTE_PA_ID, CTE_PA_PASS, CTE_PA_NAME, CTE_PA_ENO, CTE_PA_AUTH_PHONE,
          CTE_PA_PHONE, CTE_PA_ADD, CTE_JUMINNUM, CTE_JUMINNUM2, edtRealNM, CTE_PA_CHARGE_ACCOUNT})
        edit->setText({});
    CICB_PA_YEAR->setCurrentIndex(0);
    CICB_PA_MONTH->setValue(twoDigits(today.month()));
    CICB_PA_DAY->setValue(twoDigits(today.day()));
    CRB_PA_MALE->setChecked(true);
    CDE_PA_FIRST_WORKDATE->setDay(today);
    CDE_PA_RETIRE_DATE->setDay({});
    setBalances(0, 0);
    setStatus("1");
    for (QAbstractButton* status : m_statuses->buttons())
        status->setEnabled(true);

    const bool isNew = m_person.isNew();
    CBT_PEOPLE_POINT->setEnabled(!isNew);
    CBT_VESOPAY_LIST->setEnabled(!isNew);
    for (QWidget* field :
         std::initializer_list<QWidget*>{CBT_AUTH_ID, CBT_AUTH_ENO, CTE_PA_ID, CTE_PA_PASS, CTE_PA_ENO, CICB_PA_ST})
        field->setEnabled(isNew);
    CTE_PA_WORK_CD->setEnabled(false);
}

BasicTab::Loaded BasicTab::proc_Load_Worker()
{
    for (QWidget* field : std::initializer_list<QWidget*>{CICB_PA_ST, CBT_AUTH_ID, CBT_AUTH_ENO, CTE_PA_ID,
                                                          CTE_PA_WORK_CD, CTE_PA_ENO, CTE_PA_PASS})
        field->setEnabled(false);
    m_statuses->button(1)->setEnabled(true);
    arrangeResidentRows();

    const Request request = basicLoadRequest(m_person);
    const Reply reply = sendOrExplain(request, LAN_FAILED + "\r\n");
    if (!reply.ok())
        return {};
    // Without a row there is no person to save: the fields are still empty.
    if (reply.rows.empty())
        return {.succeeded = true};
    // A row whose texts cannot be placed is not shown, so that it cannot be saved back shifted.
    const std::optional<Row> row = basicLayout(m_person).read(request.id, reply.rows.front());
    if (!row) {
        ShowMsgBox(LAN_FAILED);
        return {};
    }
    m_loaded = true;
    fill(*row);
    return {.succeeded = true, .row = *row};
}

void BasicTab::fill(const Row& row)
{
    using Field = BasicField;
    const bool rider = m_person.isRider();
    CICB_PA_ST->setValue(row.value(Field::StoreCode));
    CTE_PA_WORK_CD->setText(row.value(Field::Code));
    CTE_PA_ID->setText(row.value(Field::LoginId));
    CTE_PA_PASS->setText(row.value(Field::Password));
    CTE_PA_NAME->setText(row.value(Field::Name));
    CTE_PA_ENO->setText(row.value(Field::EmployeeNumber));
    CTE_PA_AUTH_PHONE->setText(FormatTelNo(row.value(Field::DevicePhone)));
    CTE_PA_PHONE->setText(FormatTelNo(row.value(Field::MobilePhone)));
    const QString birth = row.value(Field::BirthDate);
    CICB_PA_YEAR->setValue(birth.mid(0, 2));
    CICB_PA_MONTH->setValue(birth.mid(2, 2));
    CICB_PA_DAY->setValue(birth.mid(4, 2));
    const QString sex = row.value(Field::Sex);
    (sex == u"M" ? CRB_PA_MALE : sex == u"F" ? CRB_PA_FEMALE : CRB_PA_UNKNOWN)->setChecked(true);
    CDE_PA_FIRST_WORKDATE->setDay(dayOf(row.value(Field::FirstWorkday)));
    CDE_PA_RETIRE_DATE->setDay(dayOf(row.value(Field::RetirementDate)));
    CTE_PA_ADD->setText(row.value(Field::Address));

    const QString status = QString::number(row.toInt(rider ? Field::Status : EmployeeStatus));
    setStatus(status);
    if (!rider) {
        for (QAbstractButton* button : m_statuses->buttons())
            button->setEnabled(true);
        for (TextEdit* edit : {CTE_JUMINNUM, CTE_JUMINNUM2, edtRealNM})
            edit->setText({});
        return;
    }
    CICB_PA_CHARGE_BANK->setValue(row.value(Field::ChargeBank));
    CTE_PA_CHARGE_ACCOUNT->setText(FormatAccountNo(row.value(Field::ChargeAccount)));
    setBalances(row.toDouble(Field::PayBalance), row.toDouble(Field::Deposit));
    for (QAbstractButton* button : m_statuses->buttons())
        button->setEnabled(status != CashShortage);
    const double count = row.toDouble(Field::RatingCount);
    const double sum = row.toDouble(Field::RatingSum);
    const double grade = count != 0 && sum != 0 ? sum / count : 0;
    CTE_PA_GRADE_CNT->setText(QLocale(QLocale::Korean).toString(std::isfinite(grade) ? grade : 0, 'f', 1));
    const QString resident = row.value(Field::ResidentNumber);
    CTE_JUMINNUM->setText(resident.mid(0, 6));
    CTE_JUMINNUM2->setText(resident.mid(6, 7));
    edtRealNM->setText(row.value(Field::LegalName));
    if (CTE_JUMINNUM->text().trimmed().isEmpty())
        CTE_JUMINNUM->setText(CICB_PA_YEAR->value() + CICB_PA_MONTH->value() + CICB_PA_DAY->value());
}

void BasicTab::setStatus(const QString& status)
{
    m_status = status;
    if (QAbstractButton* button = m_statuses->button(status.toInt()); button && status.toInt() >= 0)
        button->setChecked(true);
    else if (QAbstractButton* checked = m_statuses->checkedButton()) {
        m_statuses->setExclusive(false);
        checked->setChecked(false);
        m_statuses->setExclusive(true);
    }
}

void BasicTab::setBalances(double payBalance, double deposit)
{
    CCE_PA_VESOPAY->setText(amountText(payBalance));
    CCE_PA_DEPOSIT->setText(amountText(deposit));
}

void BasicTab::CBT_AUTH_IDClick(int tag)
{
    TextEdit* field = tag == LoginIdCheck ? CTE_PA_ID : CTE_PA_ENO;
    const QString value = field->committedText();
    const QPointer alive(this);
    if (value.size() < 4) {
        ShowMsgBox("4자이상 입력해야 합니다.");
        if (alive)
            field->setFocus();
        return;
    }
    const Request request = tag == LoginIdCheck
                                ? loginIdCheckRequest(m_person, value)
                                : employeeNumberCheckRequest({.kind = m_person.kind, .storeCode = storeCode()}, value);
    if (func_GET_AUTH_KEY(request) != u"Y" || !alive)
        return;
    QPushButton* button = tag == LoginIdCheck ? CBT_AUTH_ID : CBT_AUTH_ENO;
    button->setEnabled(false);
    if (tellAndStay(this, "사용 가능합니다."))
        (tag == LoginIdCheck ? CTE_PA_PASS : CTE_PA_AUTH_PHONE)->setFocus();
}

QString BasicTab::func_GET_AUTH_KEY(const Request& request)
{
    if (request.id.trimmed().isEmpty() || request.params.text().trimmed().isEmpty())
        return "N";
    const Reply reply = sendOrTell(request);
    if (!reply.received)
        return "N";
    if (!reply.ok()) {
        if (!reply.message.trimmed().isEmpty()) {
            WriteLog(request.id + " " + request.params.text() + reply.message);
            ShowMsgBox(reply.message);
        }
        return "N";
    }
    if (reply.value != u"Y")
        ShowMsgBox(reply.message);
    return reply.value;
}

void BasicTab::CICB_PA_DAYPropertiesChange()
{
    if (!m_person.isRider())
        return;
    const QString first = CTE_JUMINNUM->text();
    if (first.isEmpty() || first.size() < 6 || CTE_JUMINNUM2->text().trimmed().isEmpty())
        CTE_JUMINNUM->setText(CICB_PA_YEAR->value() + CICB_PA_MONTH->value() + CICB_PA_DAY->value());
}

void BasicTab::CTE_PA_AUTH_PHONEExit(TextEdit* phone)
{
    phone->setText(FormatTelNo(phone->text()));
    // The device is as a rule the mobile phone itself.
    if (phone == CTE_PA_AUTH_PHONE && CTE_PA_PHONE->text().isEmpty())
        CTE_PA_PHONE->setText(phone->text());
}

std::optional<std::pair<QString, QWidget*>> BasicTab::objection()
{
    using Objection = std::pair<QString, QWidget*>;
    if (m_person.isRider()) {
        if (CTE_JUMINNUM->committedText().trimmed().size() < 6)
            return Objection{"주민등록번호가 맞지 않습니다.", CTE_JUMINNUM};
        if (CTE_JUMINNUM2->committedText().trimmed().size() < 7)
            return Objection{"주민등록번호가 맞지 않습니다.", CTE_JUMINNUM2};
        if (edtRealNM->committedText().trimmed().isEmpty())
            return Objection{"실명이 없습니다.", edtRealNM};
    }
    if (m_person.isNew() && CBT_AUTH_ID->isEnabled())
        return Objection{"아이디 중복체크를 해야합니다.", CTE_PA_ID};
    if (m_person.isNew() && CBT_AUTH_ENO->isEnabled())
        return Objection{"사번 중복체크를 해야합니다.", CTE_PA_ENO};
    if (CTE_PA_PASS->committedText().size() < 4)
        return Objection{"비밀번호는 4자이상 입력해야 합니다.", CTE_PA_PASS};
    if (m_person.isRider() && USER_INFO.USER_TYPE_CD.left(1) == UserType::Store && USER_INFO.MULTI_TYPE == u"M"
        && storeCode() != USER_INFO.MASTER_ST_CODE) {
        CICB_PA_ST->setValue(USER_INFO.MASTER_ST_CODE);
        return Objection{"멀티가맹점일경우는 마스터 가맹점만 배송원을 등록할수 있습니다.", CICB_PA_ST};
    }
    if (CTE_PA_NAME->committedText().trimmed().isEmpty())
        return Objection{"성명이 없습니다.", CTE_PA_NAME};
    if (CTE_PA_AUTH_PHONE->committedText().trimmed().isEmpty())
        return Objection{"인증 단말기번호가 없습니다.", CTE_PA_AUTH_PHONE};
    if (CTE_PA_PHONE->committedText().trimmed().isEmpty())
        return Objection{"휴대폰 번호가 없습니다.", CTE_PA_PHONE};
    if (CTE_PA_ENO->committedText().trimmed().isEmpty())
        return Objection{"사번이 없습니다.", CTE_PA_ENO};
    return std::nullopt;
}

BasicData BasicTab::data() const
{
    const QString sex = CRB_PA_MALE->isChecked() ? "M" : CRB_PA_FEMALE->isChecked() ? "F" : "0";
    return {.status = m_status,
            .loginId = CTE_PA_ID->committedText(),
            .password = CTE_PA_PASS->committedText(),
            .name = CTE_PA_NAME->committedText(),
            .employeeNumber = CTE_PA_ENO->committedText(),
            .devicePhone = RemoveDash(CTE_PA_AUTH_PHONE->committedText()),
            .mobilePhone = RemoveDash(CTE_PA_PHONE->committedText()),
            // A stored year that the list lacks is kept as it came.
            .birthDate = CICB_PA_YEAR->value() + CICB_PA_MONTH->value() + CICB_PA_DAY->value(),
            .sex = sex,
            .firstWorkday = CDE_PA_FIRST_WORKDATE->day(),
            .retirementDate = CDE_PA_RETIRE_DATE->day(),
            .address = CTE_PA_ADD->committedText(),
            .chargeBank = CICB_PA_CHARGE_BANK->value(),
            .residentNumber = CTE_JUMINNUM->committedText().trimmed() + CTE_JUMINNUM2->committedText().trimmed(),
            .legalName = edtRealNM->committedText().trimmed()};
}

void BasicTab::proc_Save_Worker()
{
    const QPointer alive(this);
    if (!m_loaded) {
        ShowMsgBox(notLoadedText());
        return;
    }
    if (const auto found = objection()) {
        ShowMsgBox(found->first);
        if (alive)
            found->second->setFocus();
        return;
    }
    const EditedPerson saved{.kind = m_person.kind, .storeCode = storeCode(), .code = m_person.code};
    const Reply reply = sendOrExplain(basicSaveRequest(saved, data()), LAN_FAILED + "\r\n");
    if (!reply.ok() || !tellAndStay(this, LAN_SAVED) || !m_person.isNew())
        return;
    logErrorAs("proc_Save_Worker Err:", [&] {
        const QString code = reply.rows.empty() ? QString() : reply.rows.front().value(SavedField::Code);
        if (code.trimmed().isEmpty())
            throw std::runtime_error("no code");
        m_person.code = code;
        m_person.storeCode = storeCode();
        CTE_PA_WORK_CD->setText(code);
        CBT_PEOPLE_POINT->setEnabled(true);
        CBT_VESOPAY_LIST->setEnabled(true);
        emit registered();
    });
}

} // namespace staff
