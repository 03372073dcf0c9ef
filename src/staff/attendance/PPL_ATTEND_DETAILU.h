/*
 * Declares the popup in which an operator confirms a rider's day. One window serves one day after
 * another: openFor replaces the inputs and the remembered rider and date, and saved reports the
 * outcome.
 */
#pragma once

#include "staff/attendance/AttData.h"
#include "staff/common/Controls.h"
#include "staff/common/ExactAmountEdit.h"
#include "widgets/Popup.h"

#include <QButtonGroup>

/// Confirms the time and the pay of one rider's day.
class TFRM_PPL_ATTEND : public Popup {
    Q_OBJECT

public:
    explicit TFRM_PPL_ATTEND(QWidget* parent);

    // The date must be valid, since its day of the month picks the WorkDay from the record.
    void openFor(const staff::TAttData& rider, QDate date);

signals:
    // Carries the values that were sent, so a receiver can update its record without loading
    // again.
    void saved(const staff::ConfirmedDay& day);

private:
    QWidget* makePayTerms();
    void proc_Load_data();
    void CICB_FIXTYPEClick();
    void proc_Save_data();

    // Kept from openFor until the save, so the sheet may be reloaded while the window is open.
    QString sGubun;
    QString sCode;
    QDate m_date;

    // The id of each radio button is its code.
    QButtonGroup* m_taxKind = new QButtonGroup(this);
    QButtonGroup* m_payBasis = new QButtonGroup(this);
    QButtonGroup* m_payPeriod = new QButtonGroup(this);

    TextEdit* CTE_DAILYFIXDATE = makeEdit("CTE_DAILYFIXDATE", {.readOnly = true});
    TextEdit* m_commute = makeEdit("commuteTime", {.readOnly = true});
    TextEdit* m_worked = makeEdit("workedTime", {.readOnly = true});
    CodeCombo* CICB_DAILYFIX_H = makeCodeCombo("CICB_DAILYFIX_H");
    CodeCombo* CICB_DAILYFIX_M = makeCodeCombo("CICB_DAILYFIX_M");
    MoneyEdit* CCE_FIX_PAYAMT = makeMoneyEdit("CCE_FIX_PAYAMT");
    // Shows "*" for an hourly pay and "/" for the others.
    QLabel* CBT_FIXTYPE = makeLabel("CBT_FIXTYPE", "/", Look::Heading);
    CodeCombo* CICB_FIXTYPE = makeCodeCombo("CICB_FIXTYPE");
    staff::ExactAmountEdit* CCE_DAILYFIXAMT = new staff::ExactAmountEdit("CCE_DAILYFIXAMT", {.maxDigits = 10});
    TextEdit* CTE_DAILYFIXMEMO = makeEdit("CTE_DAILYFIXMEMO", {.maxLength = 150});
};
