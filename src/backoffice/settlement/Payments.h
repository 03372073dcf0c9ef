#pragma once

#include "backoffice/settlement/Requests.h"

#include <optional>

namespace settlement {

/// The number in a text that may hold thousands separators; 0 when there is none.
double amountIn(QString text);

/// The user's balance less the deposit.
double sendableCash();

// What keeps a payment from being sent, in the operator's words.
std::optional<QString> problemWith(const Withdrawal& withdrawal);
std::optional<QString> problemWith(const PayTransfer& transfer);

/// The encoded address of the pay-request page for the user. The page wants the password in its query: never log
/// this address.
QByteArray payRequestPage();

} // namespace settlement
