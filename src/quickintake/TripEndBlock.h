#pragma once

#include "intake/address/AddressFields.h"
#include "quickintake/QuickOrder.h"

#include <QFrame>

class TextEdit;

namespace quick {

/// The start or the destination: its address, a contact phone and a memo.
class TripEndBlock : public QFrame {
    Q_OBJECT

public:
    TripEndBlock(intake::AddressSide side, QWidget* parent = nullptr);

    intake::AddressFields* address() const { return m_address; }
    TripEnd tripEnd() const;
    /// Emits nothing.
    void setTripEnd(const TripEnd& end);
    void reset() { setTripEnd({}); }
    /// Takes only the address of the other end; contacts and memos stay where they are.
    void swapAddressWith(TripEndBlock& other);

private:
    intake::AddressFields* m_address;
    TextEdit* m_phone;
    TextEdit* m_memo;
};

} // namespace quick
