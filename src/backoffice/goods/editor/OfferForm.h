#pragma once

#include "backoffice/goods/Requests.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <array>

namespace goods {

/// A field for a price of so many characters, of which a minus sign is one.
MoneyEdit* makePriceEdit(const QString& name, int length);

/// The status, price and discount of one way of selling.
class OfferForm : public QWidget {
    Q_OBJECT

public:
    /// The tag, "Ord" or "Sell", is part of each control's object name.
    OfferForm(const QString& tag, const QString& title);

    Offer offer() const;
    void setOffer(const Offer& offer);

    /// Locks all but the status.
    void setLocked(bool locked);

private:
    CodeCombo* m_status;
    MoneyEdit* m_price;
    Combo* m_discount;
    MoneyEdit* m_discountPrice;
    std::array<DateEdit*, 2> m_days;
    std::array<Combo*, 4> m_clock; ///< Hour and minute of the start, then of the end.
    MoneyEdit* m_dayLimit;
    MoneyEdit* m_orderLimit;
};

} // namespace goods
