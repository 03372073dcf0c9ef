#include "intake/customer/CustomerForm.h"

#include "core/Edition.h"
#include "core/text/Formats.h"
#include "widgets/Layouts.h"
#include "widgets/grid/CodeTable.h"

namespace intake {
namespace {

const CodeTable Genders{{"M", "남성"}, {"F", "여성"}};
const CodeTable AgeBands{{"1", "10대"}, {"2", "20대"}, {"3", "30대"}, {"4", "40대"},
                         {"5", "50대"}, {"6", "60대"}, {"7", "70대"}, {"8", "80대이상"}};

QString nameOrUnknown(const CodeTable& names, const QString& code)
{
    return names.contains(code) ? names.name(code) : "알수없음";
}

} // namespace

CustomerForm::CustomerForm(const CustomerPageOptions& options, QWidget* parent)
    : QWidget(parent)
    , m_offersApp(options.sellsGoods)
{
    QLabel* payLabel = makeLabel("cxLabel26", options.payCaption, Look::Muted);
    QLabel* firstOrderLabel = makeLabel("cxLabel25", "첫주문일자", Look::Muted);
    QLabel* appOrdersLabel = makeLabel("cxLabel27", options.appOrdersCaption, Look::Muted);
    fill(this, makeForm({{"고객명", CTE_CU_NAME, "이용횟수", CTE_USE_CNT},
                         {"고객메모", CTE_CU_MEMO},
                         {"성별", CCB_GENDER, "연령", CCB_AGE},
                         {m_membershipLabel, CRB_CUST, m_affiliationLabel, makeRow({m_affiliationEdit, CBT_APP_SEND})},
                         {m_verificationLabel, CTE_APP_AUTH_DT, firstOrderLabel, CTE_FIRST_ORD_DT},
                         {payLabel, CTE_VESTO_PAY, appOrdersLabel, CTE_APP_CNT}}));

    const int twoLines = 2 * fontMetrics().lineSpacing();
    for (QLabel* label :
         {m_verificationLabel, CTE_APP_AUTH_DT, firstOrderLabel, CTE_FIRST_ORD_DT, payLabel, appOrdersLabel})
        label->setFixedHeight(twoLines);
    for (TextEdit* figure : {CTE_USE_CNT, CTE_VESTO_PAY, CTE_APP_CNT})
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    payLabel->setVisible(edition().EDITION_ACP_SHOW1);
    CTE_VESTO_PAY->setVisible(edition().EDITION_ACP_SHOW2);
    setCustomer({});
}

Customer CustomerForm::customer() const
{
    Customer customer = m_customer;
    customer.name = CTE_CU_NAME->committedText();
    customer.memo = CTE_CU_MEMO->committedText();
    return customer;
}

void CustomerForm::setCustomer(const Customer& customer)
{
    m_customer = customer;
    const bool known = !customer.code.isEmpty();
    CTE_CU_NAME->setText(customer.name);
    CTE_USE_CNT->setText(customer.useCount);
    CTE_CU_MEMO->setText(customer.memo);
    CCB_GENDER->setText(nameOrUnknown(Genders, customer.gender));
    CCB_AGE->setText(nameOrUnknown(AgeBands, customer.ageBand));
    CTE_APP_AUTH_DT->setText(customer.verifiedAt);
    CTE_FIRST_ORD_DT->setText(customer.firstOrderAt);
    CTE_VESTO_PAY->setText(known ? formatAmount(customer.payBalance) : QString());
    CTE_APP_CNT->setText(customer.appOrderCount);

    CRB_CUST->setText(!known ? "" : customer.isMember ? "회원" : "비회원");
    m_affiliationEdit->setText(customer.isOwn ? "내고객" : "타고객");
    m_affiliationLabel->setVisible(customer.isMember);
    m_affiliationEdit->setVisible(customer.isMember);
    CBT_APP_SEND->setVisible(m_offersApp && known && !customer.isMember);
    CBT_APP_SEND->setEnabled(customer.mayBeSentApp);
}

void CustomerForm::setAppCaptions(const QString& membership, const QString& verification)
{
    m_membershipLabel->setText(membership);
    m_verificationLabel->setText(verification);
}

} // namespace intake
