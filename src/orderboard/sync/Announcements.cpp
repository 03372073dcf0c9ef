/*
 * Works out from the changes of one load which receipts are to be printed unasked and which sounds
 * are due. For each change an Announcer picks a path by the order's place and whether it is a
 * request, and adds to one result that the whole load shares. Receipts follow the order of the
 * changes and then of the printers, while an event is kept once however many orders bring it.
 * Printing and playing are left to the caller.
 */
#include "orderboard/sync/Announcements.h"

#include "core/Codes.h"
#include "core/records/Devices.h"
#include "core/records/User.h"

namespace board {
namespace {

using enum OrderField;

/// A printer's switch for one occasion, which it has once for delivery orders and once for take-out orders.
struct PrinterSwitch {
    FixedText<1> TPRINT_SET::*delivery;
    FixedText<1> TPRINT_SET::*takeout;

    const QString& of(const TPRINT_SET& printer, const Order& order) const
    {
        return printer.*(order.isDelivery() ? delivery : takeout);
    }
};

// A delivery order is looked up in PRT_ST_1001 and a take-out order in TPRT_ST_1001 of the same
// printer; the pairs below work alike.
constexpr PrinterSwitch OnAccepted{&TPRINT_SET::PRT_ST_1001, &TPRINT_SET::TPRT_ST_1001};
constexpr PrinterSwitch OnRequested{&TPRINT_SET::PRT_ST_2001, &TPRINT_SET::TPRT_ST_2001};
constexpr PrinterSwitch OnCompleted{&TPRINT_SET::PRT_ST_4001, &TPRINT_SET::TPRT_ST_4001};
constexpr PrinterSwitch OnModified{&TPRINT_SET::PRT_ST_1002, &TPRINT_SET::TPRT_ST_1002};
// No switch but a choice, which counts only when OnModified is on: a value other than
// EveryModification and ChangedGoodsOnly prints nothing.
constexpr PrinterSwitch WhichModifications{&TPRINT_SET::PRT_ST_1002_1, &TPRINT_SET::TPRT_ST_1002_1};

constexpr QStringView AutomaticPrinting = u"0";
constexpr QStringView SwitchedOn = u"1";
constexpr QStringView EveryModification = u"1";
constexpr QStringView ChangedGoodsOnly = u"2";

/// Adds what one change calls for.
class Announcer {
public:
    Announcer(const OrderChange& change, Announcements& result)
        : m_change(change)
        , m_order(change.order)
        , m_result(result)
    {
    }

    void run()
    {
        if (m_change.place == Place::Completed)
            announceEnded();
        else if (m_change.place == Place::Live && m_order.isRequested())
            announceRequest();
        else if (m_change.place == Place::Live)
            announceLive();
    }

private:
    void announceLive()
    {
        // Has to be asked first: an order new to its grid may have no `before`, which
        // statusChanged(), goodsChanged() and wasModified() read unchecked.
        if (isNewInGrid()) {
            const bool waiting = m_order.statusKind() == StatusKind::Waiting;
            if (waiting || m_order.statusKind() == StatusKind::Received)
                print(OnAccepted);
            // An order that enters as Waiting rings like a received one; one that turns to Waiting
            // within the grid makes no sound.
            soundFor(waiting ? StatusKind::Received : m_order.statusKind());
        } else if (statusChanged()) {
            if (m_order.statusKind() == StatusKind::Received && goodsChanged())
                print(OnAccepted);
            soundFor(m_order.statusKind());
        } else if (isOfOwnBranch() && USER_INFO.userType() != UserType::Store && wasModified()) {
            printModification();
        }
    }

    void announceRequest()
    {
        if (!isInOwnScope())
            return;
        const QString& before = m_change.statusBeforeRequest;
        // A request that was RequestedAlt before, or had a status beginning with 3, prints
        // nothing, neither as new nor as modified.
        const bool printable = before != OrderStatus::RequestedAlt && !before.startsWith(u'3');
        // Also new is an order that was already in the live grid and has only now become a
        // request. The first test guards the access to `before`.
        const bool isNew = isNewInGrid() || !m_change.before->isRequested();
        if (printable && isNew)
            print(OnRequested);
        else if (printable)
            printModification();
        if (isNew && !OrderStatus::isRequested(before))
            m_result.events.insert(OrderEvent::Accepted);
    }

    void announceEnded()
    {
        if (!isNewInGrid() && !statusChanged()) {
            if (isOfOwnBranch() && wasModified())
                printModification();
        } else if (m_order.statusKind() == StatusKind::Completed && (m_order.isDelivery() || !isNewInGrid())) {
            // Reached when a delivery order arrives completed or a status turns to Completed
            // within this grid; a take-out order that arrives completed is passed over. The sound
            // does not depend on the branch.
            if (isOfOwnBranch())
                print(OnCompleted);
            m_result.events.insert(OrderEvent::Completed);
        }
    }

    bool isNewInGrid() const { return m_change.placeBefore != m_change.place; }
    bool statusChanged() const { return m_change.before->status() != m_order.status(); }
    bool goodsChanged() const { return m_change.before->view(GoodsRevision) != m_order.view(GoodsRevision); }
    bool isOfOwnBranch() const { return m_order.view(Branch) == USER_INFO.BR; }

    /// Saving a new order changes it several times within the second in which it was taken.
    bool wasModified() const { return !m_order.stamp().contains(m_change.before->view(OrderedAt)); }

    bool isInOwnScope() const
    {
        if (USER_INFO.userType() == UserType::HeadOffice)
            return m_order.view(HeadOffice) == USER_INFO.HD;
        return USER_INFO.userType() != UserType::Branch || isOfOwnBranch();
    }

    void soundFor(StatusKind kind)
    {
        if (kind == StatusKind::Received)
            m_result.events.insert(OrderEvent::Accepted);
        else if (kind == StatusKind::Dispatched)
            m_result.events.insert(OrderEvent::Dispatched);
        else if (kind == StatusKind::Departed)
            m_result.events.insert(OrderEvent::Departed);
    }

    void print(PrinterSwitch occasion)
    {
        printWhere([&](const TPRINT_SET& printer) { return occasion.of(printer, m_order) == SwitchedOn; });
    }

    void printModification()
    {
        printWhere([&](const TPRINT_SET& printer) {
            const QString& which = WhichModifications.of(printer, m_order);
            // With OnModified at 1 and the choice at 2, a new address alone prints nothing, a new
            // GoodsRevision does.
            return OnModified.of(printer, m_order) == SwitchedOn
                   && (which == EveryModification || (which == ChangedGoodsOnly && goodsChanged()));
        });
    }

    void printWhere(const std::function<bool(const TPRINT_SET&)>& wantsIt)
    {
        // Requests print whatever their MayPrint says; other orders need a Y.
        if (!m_order.isRequested() && m_order.view(MayPrint) != u"Y")
            return;
        // Goes by index because a job names its printer by its place in PRINT_SET. Each printer
        // that wants the order gets a job of its own.
        for (int index = 0; index < std::ssize(PRINT_SET); ++index) {
            const TPRINT_SET& printer = PRINT_SET[index];
            if (printer.USE_YN && printer.PRT_TYPE == AutomaticPrinting && wantsIt(printer)) {
                m_result.receipts.push_back({.printer = index,
                                             .orderNumber = m_order.number(),
                                             .address = m_order.address(),
                                             .customerOrders = m_order.text(CustomerOrders),
                                             .storeName = m_order.text(StoreName)});
            }
        }
    }

    const OrderChange& m_change;
    const Order& m_order;
    Announcements& m_result;
};

} // namespace

Announcements announcementsFor(const OrderChanges& changes)
{
    Announcements result;
    for (const OrderChange& change : changes.list)
        Announcer(change, result).run();
    return result;
}

} // namespace board
