#pragma once

#include "widgets/MoneyEdit.h"

#include <optional>

namespace staff {

/// Shows and takes whole numbers, but keeps the fraction of an amount set in code until the user types another.
class ExactAmountEdit : public MoneyEdit {
public:
    ExactAmountEdit(const QString& name, const Options& options);

    double amount() const { return m_exact.value_or(static_cast<double>(value())); }
    void setAmount(double amount);
    bool holdsNumber() const { return text() != u"-"; }

private:
    std::optional<double> m_exact;
};

} // namespace staff
