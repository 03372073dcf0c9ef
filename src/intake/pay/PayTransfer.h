#pragma once

#include "core/request/Request.h"
#include "core/request/RowLayout.h"

#include <QString>

#include <optional>

class Row;

namespace intake {

/// A party of an order to whom pay can be sent.
struct Payee {
    QString id;
    QString name;
    QString phone;
    QString relation;
    QString side;
};

struct PayTransfer {
    Payee payee;
    /// As typed, fraction and all; it is checked so and sent in whole won.
    double amount = 0;
    QString pin;
    QString orderNo;
};

enum class PayProblem { NoPayee, NoAmount, NoPin, TooMuch };

qint64 payBalance();
/// The balance without the deposit.
qint64 sendablePay();
/// The first thing that speaks against the transfer.
std::optional<PayProblem> findProblem(const PayTransfer& transfer);
QString describe(PayProblem problem);

Request payeesRequest(const QString& orderNo);
/// The relation, the id, the name, the phone and the side.
const RowLayout& payeeLayout();
Payee readPayee(const Row& row);
Request payTransferRequest(const PayTransfer& transfer);

} // namespace intake
