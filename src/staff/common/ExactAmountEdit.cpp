/*
 * Shows an amount rounded while keeping its exact value, which amount() returns until an edit by
 * the user drops it.
 */
#include "staff/common/ExactAmountEdit.h"

#include "core/text/Formats.h"

namespace staff {

ExactAmountEdit::ExactAmountEdit(const QString& name, const Options& options)
    : MoneyEdit(options)
{
    setObjectName(name);
    connect(this, &MoneyEdit::valueEdited, this, [this] { m_exact.reset(); });
}

void ExactAmountEdit::setAmount(double amount)
{
    setValue(roundedAmount(amount));
    m_exact = amount;
}

} // namespace staff
