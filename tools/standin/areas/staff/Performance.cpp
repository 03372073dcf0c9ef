/*
 * Generates deliveries from a seed made of rider and day, and reports them either as totals per
 * rider or as one row each. Both handlers draw from deliveriesOf, so the totals and the list agree
 * for the same rider and period. Nothing is stored; the sameness between requests rests on the
 * seed and on the order of the dice draws.
 */
#include "standin/agency/Dice.h"
#include "standin/areas/staff/Staff.h"
#include "standin/frame/Area.h"

// What the riders delivered on past days. The deliveries are invented anew, and alike, for each request.

namespace standin {
namespace {

constexpr int Deduction = 300;

// Points at the agency's stores and customers without owning them, and is used within a single
// request.
struct Delivery {
    // The values are drawn as 0 to 2 and index an array of three in performance, so they must stay
    // consecutive from 0.
    enum Payment { Cash, Card, Other };

    QDateTime time;
    const Store* store = nullptr;
    const Customer* customer = nullptr;
    Payment payment = Cash;
    int amount = 0;
    int fee = 0;
    int metres = 0;
    int rating = 0;
    bool foreign = false;
};

/// The period stands in the request from the index on.
QList<Delivery> deliveriesOf(Agency& agency, const Rider& rider, const Request& request, int periodIndex)
{
    // A period that runs past the business day is cut there, so no future deliveries appear.
    const QDate last = std::min(QDate::fromString(request.text(periodIndex + 1), "yyyyMMdd"), agency.businessDate());
    QList<Delivery> deliveries;
    for (QDate date = QDate::fromString(request.text(periodIndex), "yyyyMMdd"); date.isValid() && date <= last;
         date = date.addDays(1)) {
        // Fresh dice for each day make a day come out the same whichever period it is asked in.
        Dice dice(seedOf(rider, date));
        QDateTime time(date, QTime(11, 0));
        for (int left = workedOn(agency, rider, date) ? dice.between(12, 24) : 0; left > 0; --left) {
            // Gaps are 10 to 30 minutes from 11:00 on. Even 24 of the longest end at 23:00, so the
            // time stays within its day.
            time = time.addSecs(dice.between(600, 1800));
            const int metres = dice.between(400, 4200);
            // The members are initialised in the order written, so moving or adding a draw changes
            // every later delivery of that day. The fee counts full kilometres: 2,700 metres cost
            // 3000 + 2 * 500 = 4000.
            deliveries << Delivery{.time = time,
                                   .store = &agency.stores[dice.between(0, agency.stores.size() - 1)],
                                   .customer = &agency.customers[dice.between(0, agency.customers.size() - 1)],
                                   .payment = static_cast<Delivery::Payment>(dice.between(0, 2)),
                                   .amount = dice.between(24, 90) * 500,
                                   .fee = 3000 + metres / 1000 * 500,
                                   .metres = metres,
                                   .rating = dice.between(3, 5),
                                   .foreign = dice.oneIn(5)};
        }
    }
    return deliveries;
}

// One running total. performance keeps five for each rider: own, foreign and one per payment.
struct Sums {
    void add(const Delivery& delivery)
    {
        ++count;
        amount += delivery.amount;
        fees += delivery.fee;
        metres += delivery.metres;
    }

    qint64 count = 0;
    qint64 amount = 0;
    qint64 fees = 0;
    qint64 metres = 0;
};

Reply performance(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Rider* rider : ridersOfStore(agency, request.text(0))) {
        Sums own;
        Sums foreign;
        std::array<Sums, 3> byPayment;
        for (const Delivery& delivery : deliveriesOf(agency, *rider, request, 2)) {
            (delivery.foreign ? foreign : own).add(delivery);
            // The split by payment leaves foreign deliveries out, so its three counts add up to
            // the own count.
            if (!delivery.foreign)
                byPayment[delivery.payment].add(delivery);
        }
        const PersonnelFile& file = fileOf(agency, *rider);
        Row row{rider->code, rider->name, file.employeeNumber, rider->phone, rider->status, own.count, own.amount};
        for (const Sums& paid : byPayment)
            row << paid.count << paid.amount;
        row << own.fees << own.count * Deduction << own.metres;
        // The foreign columns have no amount, unlike the own ones, so the two groups differ in
        // length.
        row << foreign.count << foreign.fees << foreign.count * Deduction << foreign.metres << file.rating;
        rows << row;
    }
    return {.rows1 = rows};
}

Reply deliveries(Agency& agency, const Request& request)
{
    const Rider& rider = agency.riders.at(request.text(0));
    // The master store of the rider's branch, shown in each row beside the store the delivery came
    // from.
    const Store& home = agency.stores.at(agency.branches.at(rider.branch).masterStore);
    Rows rows;
    for (const Delivery& delivery : deliveriesOf(agency, rider, request, 1)) {
        // The numbers start at 1001 in each reply, so they identify a row within that reply only.
        // The last column depends on the store's serial and is therefore the same for all
        // deliveries of one store.
        rows << Row{rider.code,
                    delivery.time,
                    1001 + rows.size(),
                    delivery.foreign ? "타가게" : "내가게",
                    delivery.fee,
                    Deduction,
                    delivery.metres,
                    delivery.rating,
                    delivery.customer->name,
                    delivery.customer->phone,
                    delivery.rating,
                    home.name,
                    home.code,
                    delivery.store->name,
                    delivery.store->serial % 3 == 0 ? "발행" : "미발행"};
    }
    return {.rows1 = rows};
}

// The period starts at field 2 for the totals and at field 1 for the list, which the index passed
// to deliveriesOf has to match.
const AreaRegistration
    registration({.requests = {{"CS07_03_V01", {fields(4), performance}}, {"CS07_05_V01", {fields(3), deliveries}}}});

} // namespace
} // namespace standin
