#pragma once

#include "intake/customer/Customer.h"
#include "widgets/FloatingPanel.h"

template <typename Record>
class Grid;

namespace intake {

class AddressFields;

/// The floating list of the customer's last addresses. It writes into the destination's fields and makes them emit
/// addressChanged(), so the fee follows by itself.
class UsedAddressPanel : public FloatingPanel {
    Q_OBJECT

public:
    UsedAddressPanel(AddressFields* destination, QWidget* host);

    /// Empty and hidden.
    void reset();
    /// Replaces the list, which stays empty for an unknown customer. The first address fills an empty destination.
    void proc_Cust_Addr_List(const QString& storeCode, const QString& customerCode);
    bool hasAddresses() const;
    /// Shows the list at the anchor, unless it is empty.
    void offerAt(const QWidget* anchor);

signals:
    /// The operator has put one of the addresses into the destination.
    void addressChosen();

private:
    void apply(const UsedAddress& used);

    AddressFields* m_destination;
    Grid<UsedAddress>* CTV_CU_ADDR;
};

} // namespace intake
