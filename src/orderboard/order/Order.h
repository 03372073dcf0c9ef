#pragma once

#include "core/request/Row.h"
#include "core/text/Times.h"
#include "orderboard/order/OrderField.h"

#include <QString>

#include <memory>

namespace board {

/// The statuses that share a counter and a colour, in the order of the counters; 0 is their total.
enum class StatusKind { Received = 1, Requested, Dispatched, Departed, Completed, Waiting, Cancelled, Other };

/// A status that is no number counts as received.
StatusKind func_GetStatusTypeIndex(QStringView status);

enum class PayCategory { Cash, Card, Prepaid, PointCash };

/// One state of an order: the server's row and what follows from it. It never changes, and copies share everything.
class Order {
public:
    /// Throws std::exception for a row that is too short or has no order number. What the row has as `before` had it
    /// is taken from there: the initials of a text that did not change are not worked out again, and the same row
    /// is the state before itself, its text with it, so that a row that is held nowhere else goes at once.
    explicit Order(const Row& row, const Order* before = nullptr);

    const Row& row() const { return m_data->row; }
    /// Keeps this state alive, and with it every view into its texts, while the pointer lives.
    std::shared_ptr<const void> holder() const { return m_data; }
    /// Where this state lies: the same for orders that share it. It may be asked for before it is read; nothing is
    /// read through it.
    const void* heldAt() const { return m_data.get(); }

    /// The field without the blanks around it.
    QStringView view(OrderField field) const { return trimmedView(row().view(field)); }
    QString text(OrderField field) const { return view(field).toString(); }

    const QString& number() const { return m_data->number; }
    QStringView status() const { return view(OrderField::Status); }
    StatusKind statusKind() const { return m_data->statusKind; }
    bool isRequested() const { return statusKind() == StatusKind::Requested; }
    bool isEnded() const { return statusKind() == StatusKind::Completed || statusKind() == StatusKind::Cancelled; }
    /// Dispatched, departed or completed.
    bool isWithRider() const;
    /// The same, or in a status between those.
    bool isAssigned() const;
    bool isDelivery() const { return view(OrderField::IsTakeout) == u"N"; }

    /// When the order last changed; of two stamps the later is the greater text.
    QStringView stamp() const { return stampOf(row()); }
    /// The same for a row whose fields stand where the order's do.
    static QStringView stampOf(const Row& row);

    /// The destination as it is shown and printed; empty for a take-out order.
    const QString& address() const { return m_data->address; }
    QString startAddress() const;
    /// From the start to the destination as the crow flies.
    double directKilometres() const { return m_data->directKilometres; }

    // The names by their initial consonants, for the search.
    const QString& addressInitials() const { return m_data->addressInitials; }
    const QString& storeInitials() const { return m_data->storeInitials; }
    const QString& riderInitials() const { return m_data->riderInitials; }

    /// Such as "카드", "출발지-현금(P)" or "선결제".
    const QString& payText() const { return m_data->payText; }
    /// The same for the pay method in that field.
    QString payTextOf(OrderField method) const;
    QString firstPayText() const;
    PayCategory payCategory() const;

    int dailySerial() const { return row().toInt(OrderField::DailySerial, 1); }
    qint64 deliveryFee() const;
    qint64 managementFee() const;
    int shareDelaySeconds() const { return row().toInt(OrderField::ShareDelay, 10); }

    /// A phone field with its dashes, as its column shows it.
    QString phone(OrderField field) const;
    /// Masked when the customer is not one of the user's own offices or stores.
    QString shownCustomerPhone() const;

    /// When a request opens to the partners of its delivery group.
    LocalTime sharedFrom() const;

    /// An order from the app that its store has not answered yet.
    bool awaitsStoreAnswer() const { return m_data->awaitsStoreAnswer; }
    /// The same for more than ten seconds.
    bool isUnconfirmedAppOrder() const;

private:
    struct Data {
        Row row;
        QString number;
        QString address;
        QString addressInitials;
        QString storeInitials;
        QString riderInitials;
        QString payText;
        /// Of the pay methods' table that payText was read from.
        quint64 payMethodsRevision = 0;
        double directKilometres = 0;
        StatusKind statusKind = StatusKind::Received;
        /// Read while the row is at hand: the grids ask it of every order long after the row was read.
        bool awaitsStoreAnswer = false;
    };

    QString composeAddress() const;
    QString payMethodName(OrderField method) const;
    /// Whether payText is what the pay methods' table names today.
    bool payTextIsCurrent() const;
    bool isPointCash(OrderField method) const;

    std::shared_ptr<const Data> m_data;
};

} // namespace board
