#pragma once

#include "core/Codes.h"
#include "core/records/Store.h"
#include "intake/form/FieldCaption.h"
#include "quickintake/QuickLoad.h"
#include "widgets/Controls.h"

#include <QFrame>

class DateEdit;
class ToggleGroup;

namespace quick {

/// The order's store, path, service and time, how it is paid, and its amounts and fee.
class QuickForm : public QFrame {
    Q_OBJECT

public:
    explicit QuickForm(bool modifies, QWidget* parent = nullptr);

    /// A fresh order: "즉시", paid by card, a reserved time nine minutes ahead. The charge side stays.
    void reset();
    /// Empties the time, the fee and the amounts, but keeps the pay and charge buttons.
    void resetForCall();
    /// The store's name and path, and its service by its kind.
    void setStore(const TST_LIST& store);
    void setStoreName(const QString& name);
    void showOrder(const LoadedQuickOrder& order);

    void showFee(qint64 fee, qint64 surcharge);
    void showFeeFailure();
    void setPayBalance(qint64 balance) { m_payBalance = balance; }

    QString path() const { return CCB_O3->value(); }
    /// The count of deliveries; resets it to "1" with a message when it is no number.
    std::optional<QString> checkedCount();
    /// Everything the form holds; the caller adds the store, the phone, the ends and the group.
    void fill(QuickDraft& draft) const;
    void focusField(QuickProblem::Field field);

signals:
    void breakdownRequested();
    /// The pay from the balance exceeds it; the customer's page should come up.
    void payBalanceExceeded();

private:
    void layOut();
    void connectFields();
    void recompute();
    void checkPayBalance();
    void presetReservedTime();
    void enableTime(bool enabled);

    /// The amounts of a quick order are currency values, kept to four decimal places. One typed takes at most seven
    /// characters, its point and fraction counted, so it stays within 9,999,999.
    static constexpr MoneyEdit::Options Typed{.maxLength = 7, .decimals = 4};

    const bool m_modifies;
    qint64 m_payBalance = 0;

    TextEdit* CTE_ST_NAME = makeEdit("CTE_ST_NAME", {.readOnly = true});
    CodeCombo* CCB_O3 = makeCodeCombo("CCB_O3");
    CodeCombo* cbOrdType = makeCodeCombo(
        "cbOrdType", {{OrderType::Quick, "퀵"}, {OrderType::CallVan, "콜밴"}, {OrderType::Cargo, "화물"}});
    QRadioButton* radOrdDateNow = makeRadio("radOrdDateNow", "즉시", Qt::Checked);
    QRadioButton* radOrdDateReserv = makeRadio("radOrdDateReserv", "지정");
    QCheckBox* chkOrdDate = makeCheckBox("chkOrdDate", "변경");
    DateEdit* CDE_FROM0;
    Combo* cbWkFromHH;
    Combo* cbWkFromMM;
    QPushButton* btnChargeType3 = makeToggle("btnChargeType3", "출발지");
    QPushButton* btnChargeType1 = makeToggle("btnChargeType1", "도착지");
    QPushButton* btnChargeType2 = makeToggle("btnChargeType2", "선결제");
    ToggleGroup* m_chargeSides;
    QPushButton* btnPayType1 = makeToggle("btnPayType1", "현금");
    QPushButton* cxButton78 = makeToggle("cxButton78", "베스토페이");
    QPushButton* btnPayType2 = makeToggle("btnPayType2", "카드");
    QPushButton* btnPayType4 = makeToggle("btnPayType4", "외상");
    ToggleGroup* m_payMethods;
    intake::FieldCaption* cxLabel4 = new intake::FieldCaption("cxLabel4", "배달료");
    MoneyEdit* CSE_DEL_FEE = makeMoneyEdit("CSE_DEL_FEE", Typed);
    MoneyEdit* edtDvryExtChg = makeMoneyEdit("edtDvryExtChg", {.readOnly = true});
    Combo* CCB_DEL_CNT = makeCombo("CCB_DEL_CNT", {"1", "2", "3", "4", "5"});
    MoneyEdit* CCR_SRV_AMT = makeMoneyEdit("CCR_SRV_AMT", Typed);
    MoneyEdit* edtDisAmt = makeMoneyEdit("edtDisAmt", Typed);
    MoneyEdit* edtMileageAmt = makeMoneyEdit("edtMileageAmt", Typed);
    MoneyEdit* CCR_AMOUNT =
        makeMoneyEdit("CCR_AMOUNT", {.allowNegative = true, .readOnly = true, .decimals = Typed.decimals});
};

} // namespace quick
