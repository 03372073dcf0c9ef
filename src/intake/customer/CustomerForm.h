#pragma once

#include "intake/customer/CustomerPage.h"
#include "widgets/Controls.h"

#include <QWidget>

namespace intake {

/// The fields of the customer page. Only the name and the memo can be changed.
class CustomerForm : public QWidget {
public:
    explicit CustomerForm(const CustomerPageOptions& options, QWidget* parent = nullptr);

    Customer customer() const;
    void setCustomer(const Customer& customer);
    void setAppCaptions(const QString& membership, const QString& verification);

private:
    static TextEdit* makeDisplay(const QString& name) { return makeEdit(name, {.readOnly = true}); }

    bool m_offersApp;
    Customer m_customer;
    TextEdit* CTE_CU_NAME = makeEdit("CTE_CU_NAME");
    TextEdit* CTE_USE_CNT = makeDisplay("CTE_USE_CNT");
    TextEdit* CTE_CU_MEMO = makeEdit("CTE_CU_MEMO");
    TextEdit* CCB_GENDER = makeDisplay("CCB_GENDER");
    TextEdit* CCB_AGE = makeDisplay("CCB_AGE");
    QLabel* m_membershipLabel = makeLabel("cxLabel23", "어플회원", Look::Muted);
    TextEdit* CRB_CUST = makeDisplay("CRB_CUST");
    QLabel* m_affiliationLabel = makeLabel("cxLabel18", "회원소속", Look::Muted);
    TextEdit* m_affiliationEdit = makeDisplay("cxImageComboBox1");
    QPushButton* CBT_APP_SEND = makeButton("CBT_APP_SEND", "어플다운문자발송");
    QLabel* m_verificationLabel = makeLabel("cxLabel24", "어플인증일자", Look::Muted);
    QLabel* CTE_APP_AUTH_DT = makeLabel("CTE_APP_AUTH_DT");
    QLabel* CTE_FIRST_ORD_DT = makeLabel("CTE_FIRST_ORD_DT");
    TextEdit* CTE_VESTO_PAY = makeDisplay("CTE_VESTO_PAY");
    TextEdit* CTE_APP_CNT = makeDisplay("CTE_APP_CNT");
};

} // namespace intake
