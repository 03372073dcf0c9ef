#pragma once

#include "intake/pay/PayTransfer.h"

#include <QWidget>

class MoneyEdit;
class QPushButton;
class TextEdit;
template <typename Record>
class Grid;

namespace intake {

/// The side page "페이송금": sends pay from the user's account to a party of the order.
class PayTransferPage : public QWidget {
    Q_OBJECT

public:
    explicit PayTransferPage(QWidget* parent = nullptr);

    /// Forgets the order, its payees and the entry, and shows the present balances.
    void reset();
    /// As reset(), then lists the order's payees.
    void proc_Load_Pay_Recv(const QString& orderNo);
    /// Call when the user's cash has changed. A user without the right sees asterisks.
    void showBalances();

private:
    void proc_Set_Pay_Recv(int record);
    void checkAndSend();
    void report(PayProblem problem);

    QString m_orderNo;
    Payee m_payee;
    Grid<Payee>* CTV_SEND_CASH;
    MoneyEdit* m_balanceEdit;
    MoneyEdit* m_sendableEdit;
    TextEdit* m_payeeEdit;
    MoneyEdit* m_amountEdit;
    TextEdit* m_pinEdit;
    QPushButton* m_sendButton;
};

} // namespace intake
