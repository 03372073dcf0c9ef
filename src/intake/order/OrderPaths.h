#pragma once

#include <QString>

#include <optional>

class CodeCombo;

namespace intake {

/// Lists the paths by which an order may have come: those for a new order, or those to which a loaded order's path
/// may be changed.
void proc_Set_Ord_Path(CodeCombo* combo, const std::optional<QString>& loadedPath);

/// How an order of a path may be paid.
struct AllowedPayments {
    bool onDelivery = true;
    bool prepaid = true;
};

AllowedPayments paymentsOfPath(const QString& path);

} // namespace intake
