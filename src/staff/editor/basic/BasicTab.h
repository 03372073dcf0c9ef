#pragma once

#include "core/request/Row.h"
#include "staff/editor/EditedPerson.h"
#include "staff/editor/PersonRequests.h"
#include "widgets/Controls.h"

#include <QWidget>

#include <optional>

class QButtonGroup;
class QGridLayout;

namespace staff {

class OptionalDateEdit;

/// The tab "기본정보": who the person is, how to reach them, their state and, for a rider, the charge account.
class BasicTab : public QWidget {
    Q_OBJECT

public:
    /// The photo stands beside the fields.
    BasicTab(EditedPerson& person, QWidget* photo);

    /// Shows the rows that the person's kind has.
    void proc_Gubun();
    /// Empties every field; for a new person also sets the defaults and unlocks what identifies them.
    void proc_init();

    /// The reply's first row, when the server answered with one.
    struct Loaded {
        bool succeeded = false;
        std::optional<Row> row;
    };
    Loaded proc_Load_Worker();

    void proc_Save_Worker();

    /// The store that the person belongs to.
    QString storeCode() const { return CICB_PA_ST->value(); }

signals:
    /// A new person was saved and has its code now.
    void registered();
    void evaluationsRequested();
    void cashRequested();

private:
    void arrangeResidentRows();
    /// Shows or hides a line of the form with its caption.
    void showRow(QWidget* row, bool shown);
    void fill(const Row& row);
    void CBT_AUTH_IDClick(int tag);
    QString func_GET_AUTH_KEY(const Request& request);
    void CICB_PA_DAYPropertiesChange();
    void CTE_PA_AUTH_PHONEExit(TextEdit* phone);
    /// The first check that fails, with the field to go to.
    std::optional<std::pair<QString, QWidget*>> objection();
    BasicData data() const;
    void setStatus(const QString& status);
    void setBalances(double payBalance, double deposit);

    EditedPerson& m_person;
    QString m_status = "1";
    /// Until a load succeeds, an existing person's fields are not theirs and must not be saved.
    bool m_loaded = false;

    CodeCombo* CICB_PA_ST = makeCodeCombo("CICB_PA_ST");
    TextEdit* CTE_PA_WORK_CD = makeEdit("CTE_PA_WORK_CD", {.maxLength = 20, .readOnly = true});
    TextEdit* CTE_PA_ID = makeEdit("CTE_PA_ID", {.placeholder = "(영문,숫자포함 4~20byte)", .maxLength = 20});
    QPushButton* CBT_AUTH_ID = makeButton("CBT_AUTH_ID", "중복체크");
    TextEdit* CTE_PA_PASS =
        makePasswordEdit("CTE_PA_PASS", {.placeholder = "(영문,숫자포함 4~20byte)", .maxLength = 20});
    TextEdit* CTE_PA_NAME = makeEdit("CTE_PA_NAME", {.maxLength = 50});
    TextEdit* CTE_PA_ENO = makeEdit("CTE_PA_ENO", {.placeholder = "(영문,숫자포함 4~20byte)", .maxLength = 20});
    QPushButton* CBT_AUTH_ENO = makeButton("CBT_AUTH_ENO", "중복체크");
    TextEdit* CTE_PA_AUTH_PHONE = makeEdit("CTE_PA_AUTH_PHONE", {.maxLength = 15});
    TextEdit* CTE_PA_PHONE = makeEdit("CTE_PA_PHONE", {.maxLength = 15});
    CodeCombo* CICB_PA_YEAR = makeCodeCombo("CICB_PA_YEAR");
    CodeCombo* CICB_PA_MONTH = makeCodeCombo("CICB_PA_MONTH");
    CodeCombo* CICB_PA_DAY = makeCodeCombo("CICB_PA_DAY");
    QRadioButton* CRB_PA_MALE = makeRadio("CRB_PA_MALE", "남");
    QRadioButton* CRB_PA_FEMALE = makeRadio("CRB_PA_FEMALE", "여");
    QRadioButton* CRB_PA_UNKNOWN = makeRadio("CRB_PA_UNKNOWN", "알수없음");
    OptionalDateEdit* CDE_PA_FIRST_WORKDATE;
    OptionalDateEdit* CDE_PA_RETIRE_DATE;
    TextEdit* CTE_PA_ADD = makeEdit("CTE_PA_ADD", {.maxLength = 200});
    TextEdit* CTE_JUMINNUM = makeEdit("CTE_JUMINNUM", {.maxLength = 6});
    TextEdit* CTE_JUMINNUM2 = makePasswordEdit("CTE_JUMINNUM2", {.maxLength = 7});
    TextEdit* edtRealNM = makeEdit("edtRealNM", {.maxLength = 50});
    TextEdit* CTE_PA_GRADE_CNT = makeEdit("CTE_PA_GRADE_CNT", {.readOnly = true});
    QPushButton* CBT_PEOPLE_POINT = makeButton("CBT_PEOPLE_POINT", "평가내역");
    QLabel* CLB_PA_STATUS = makeLabel("CLB_PA_STATUS");
    QButtonGroup* m_statuses;
    CodeCombo* CICB_PA_CHARGE_BANK = makeCodeCombo("CICB_PA_CHARGE_BANK");
    TextEdit* CTE_PA_CHARGE_ACCOUNT = makeEdit("CTE_PA_CHARGE_ACCOUNT", {.readOnly = true});
    QLabel* CCE_PA_VESOPAY = makeLabel("CCE_PA_VESOPAY");
    QPushButton* CBT_VESOPAY_LIST = makeButton("CBT_VESOPAY_LIST", "내역");
    QLabel* CCE_PA_DEPOSIT = makeLabel("CCE_PA_DEPOSIT");
    QPushButton* CBT_PEOPLE_SAVE;
    QGridLayout* m_form = nullptr;
    QGridLayout* m_stateForm = nullptr;
    QWidget* m_residentRow;
    QWidget* m_legalNameRow;
    QWidget* m_gradeRow;
    QWidget* m_chargeAccount;
};

} // namespace staff
