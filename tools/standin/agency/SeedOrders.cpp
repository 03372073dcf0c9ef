#include "standin/agency/Agency.h"
#include "standin/agency/Dice.h"
#include "standin/agency/OrderInventor.h"
#include "standin/agency/Seed.h"

#include <algorithm>

namespace standin {
namespace {

using enum OrderStatus;

constexpr qint64 StepSeconds = 7 * 60;
constexpr qint64 LiveSeconds = 30 * 60;
constexpr qint64 HistorySeconds = 10 * 3600;

using Course = QList<OrderStatus>;

const Course Delivered{Requested, Dispatched, Departed, Completed};
const Course CalledOff{Requested, Cancelled};

/// How far the live orders have come, from the youngest on; Accepted is where each one starts.
const Course LiveCourses[] = {
    {},
    {Requested},
    {Requested, Dispatched},
    {Requested, Dispatched, Departed},
    {Requested},
    {OnHold},
    {Requested, Dispatched},
    {},
    {Requested},
    {Requested, Dispatched, Departed},
    {Inquiry},
    {Requested, Dispatched},
};

/// Places an order some seconds before the present, and takes it along the course without passing the present.
void play(Agency& agency, const QDateTime& present, qint64 age, const Course& course)
{
    auto& inventor = agency.state<OrderInventor>();
    const qint64 step = std::min(StepSeconds, age / (course.size() + 1));
    agency.setTime(present.addSecs(-age));
    Order& order = placeOrder(agency, inventor.draft(), {"operator", "1"});
    const Rider* rider = inventor.riderFor(order);
    for (const OrderStatus status : course) {
        agency.setTime(agency.now().addSecs(step));
        if (!rider && (status == Dispatched || status == Departed))
            continue;
        if (status == Dispatched)
            dispatchOrder(agency, order, rider->code);
        else
            changeStatus(agency, order, status);
    }
    // Stamps never go back, but these orders overlap in time.
    dateChange(agency, order, {order.history.last().time.toMSecsSinceEpoch()});
}

} // namespace

void seedOrders(Agency& agency, const QDateTime& present)
{
    const qint64 daySoFar = agency.now().secsTo(present);
    const qint64 liveSpan = std::min(LiveSeconds, daySoFar / 2);
    const qint64 endedSpan = std::min(HistorySeconds, daySoFar) - liveSpan;
    const int liveCount = std::min(agency.size.liveOrders, agency.size.orders);
    const int endedCount = agency.size.orders - liveCount;

    for (int left = endedCount; left > 0; --left)
        play(agency, present, liveSpan + endedSpan * left / endedCount, left % 9 == 0 ? CalledOff : Delivered);
    for (int left = liveCount; left > 0; --left)
        play(agency, present, liveSpan * left / liveCount, cycle(LiveCourses, left - 1));
}

} // namespace standin
