/*
 * Lets the user pick a party of an order from a grid, type an amount and a PIN, and send pay to
 * that party. Loading an order resets the page and fills the grid; a click or activation there
 * copies the record into m_payee, which the send button later combines with the entry. The entry
 * is checked by findProblem() before a request goes out, and a problem is turned into a focus
 * change and a message.
 */
#include "intake/pay/PayTransferPage.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/request/Actions.h"
#include "core/request/ListLoad.h"
#include "core/text/Formats.h"
#include "core/text/Language.h"
#include "widgets/Controls.h"
#include "widgets/DisableGuard.h"
#include "widgets/Layouts.h"
#include "widgets/grid/Grid.h"

namespace intake {
namespace {

constexpr int GradeToSend = 1;
constexpr int GradeToSeeBalance = 2;
/// The amount is a currency value, typed to four decimal places and sent in whole won.
constexpr int AmountDecimals = 4;

Grid<Payee>::Columns payeeColumns()
{
    using enum ColumnKind;
    const CodeTable sides{{"0", "발주"}, {"1", "수주"}, {"2", "고객"}};
    // The codes 1, 2 and 5 are also used in PayTransfer.cpp, for the sender's relation and for
    // naming a customer without a name; keep the two in step.
    const CodeTable relations{{"1", "제휴본사"}, {"2", "총판"}, {"3", "가맹점"}, {"4", "배송원"}, {"5", "고객"}};
    return {
        {{.name = "SIDE", .caption = "구분", .kind = Code, .width = 64, .codes = sides}, &Payee::side},
        {{.name = "NAME", .caption = "받을자", .stretch = true}, &Payee::name},
        {{.name = "PHONE", .caption = "전화번호", .width = 120}, &Payee::phone},
        {{.name = "RELATION", .caption = "관계", .kind = Code, .codes = relations}, &Payee::relation},
    };
}

// The success message appears only when the server accepts the transfer; a refusal is explained by
// sendOrExplain().
void func_Pay_Send(const PayTransfer& transfer)
{
    const Request request = payTransferRequest(transfer);
    guarded(request.id, [&] {
        if (sendOrExplain(request, LAN_FAILED + "\n").ok())
            ShowMsgBox(LAN_REMITTED);
    });
}

} // namespace

PayTransferPage::PayTransferPage(QWidget* parent)
    : QWidget(parent)
    , CTV_SEND_CASH(makeNamed<Grid<Payee>>("CTV_SEND_CASH", payeeColumns(), GridOptions{.rowHeight = 32}))
    , m_balanceEdit(makeMoneyEdit("cxCurrencyEdit2", {.allowNegative = true, .readOnly = true}))
    , m_sendableEdit(makeMoneyEdit("cxCurrencyEdit3", {.allowNegative = true, .readOnly = true}))
    , m_payeeEdit(makeEdit("cxTextEdit4", {.readOnly = true}))
    , m_amountEdit(makeMoneyEdit("cxCurrencyEdit1", {.decimals = AmountDecimals}))
    , m_pinEdit(makePasswordEdit("cxTextEdit3"))
    , m_sendButton(makeButton("cxButton29", "송금하기", Look::Primary, "send"))
{
    fill(this, makeColumn({grow(CTV_SEND_CASH),
                           makeForm({{"베스토페이잔액", m_balanceEdit, "페이송금가능금액", m_sendableEdit},
                                     {"페이받을자", m_payeeEdit},
                                     {"송금할금액", m_amountEdit, "PIN번호", m_pinEdit}}),
                           makeButtonRow({m_sendButton})}));

    connect(CTV_SEND_CASH, &GridView::recordActivated, this, &PayTransferPage::proc_Set_Pay_Recv);
    connect(CTV_SEND_CASH, &GridView::cellClicked, this,
            [this](const GridCell& cell) { proc_Set_Pay_Recv(cell.record); });
    onClick(m_sendButton, this, &PayTransferPage::checkAndSend);
}

void PayTransferPage::reset()
{
    m_orderNo.clear();
    m_payee = {};
    CTV_SEND_CASH->clear();
    m_payeeEdit->clear();
    m_amountEdit->setValue(0);
    m_pinEdit->clear();
    // The right is looked up at each reset, which also enables the button again after
    // checkAndSend() has disabled it.
    m_sendButton->setEnabled(CheckAuthGrade(GradeToSend));
    showBalances();
}

void PayTransferPage::proc_Load_Pay_Recv(const QString& orderNo)
{
    // Must come before m_orderNo is set, since reset() clears it, and before loading, since the
    // packets are appended to whatever the grid holds.
    reset();
    m_orderNo = orderNo;
    const Request request = payeesRequest(orderNo);
    // Called for each packet of the reply. It holds request by reference, so it must not run after
    // this method has returned.
    loadPackets(request, [this, &request](const Reply& packet) {
        for (const Row& row : payeeLayout().wholeRows(request.id, packet.rows))
            CTV_SEND_CASH->append(readPayee(row));
    });
}

void PayTransferPage::showBalances()
{
    const bool permitted = CheckAuthGrade(GradeToSeeBalance);
    for (const auto& [edit, amount] : {std::pair(m_balanceEdit, payBalance()), {m_sendableEdit, sendablePay()}}) {
        edit->setEchoMode(permitted ? QLineEdit::Normal : QLineEdit::Password);
        // Without the right the value is set to 0 as well as masked, so that the number of
        // asterisks does not give away the size of the balance.
        edit->setValue(permitted ? amount : 0);
    }
}

void PayTransferPage::proc_Set_Pay_Recv(int record)
{
    // A copy, so the chosen payee does not depend on the grid's record afterwards. Selecting the
    // whole amount lets the next typing replace it.
    m_payee = CTV_SEND_CASH->record(record);
    m_payeeEdit->setText(m_payee.name);
    m_amountEdit->setFocus();
    m_amountEdit->selectAll();
}

void PayTransferPage::checkAndSend()
{
    // The right may have changed since reset() enabled the button, so it is checked again at the
    // press.
    if (!CheckAuthGrade(GradeToSend))
        return m_sendButton->setEnabled(false);

    const PayTransfer transfer{m_payee, m_amountEdit->amount(), m_pinEdit->text(), m_orderNo};
    if (const auto problem = findProblem(transfer))
        return report(*problem);
    // Lives to the end of the method, thus through the request and the message box that
    // func_Pay_Send() shows.
    const DisableGuard busy(m_sendButton);
    func_Pay_Send(transfer);
}

void PayTransferPage::report(PayProblem problem)
{
    // findProblem() reads the current cash, while the fields may show older figures; they are
    // refreshed so that the operator sees the limit that was applied.
    if (problem == PayProblem::TooMuch)
        showBalances();
    // A missing payee moves no focus, as it is chosen in the grid. NoAmount and TooMuch both lead
    // to the amount.
    if (problem == PayProblem::NoPin)
        m_pinEdit->setFocus();
    else if (problem != PayProblem::NoPayee)
        m_amountEdit->setFocus();
    ShowMsgBox(describe(problem));
}

} // namespace intake
