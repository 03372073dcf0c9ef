#include "standin/agency/Dice.h"
#include "standin/areas/staff/Staff.h"
#include "standin/frame/Area.h"

// The riders' working days, and what operators have confirmed of them.

namespace standin {
namespace {

struct Confirmation {
    QString minutes;
    QString pay;
    QString memo;
};

struct Confirmations {
    QMap<std::pair<QString, QDate>, Confirmation> byRiderAndDay;
};

qint64 usualDayPay(const PayTerms& terms, int hours)
{
    static const QHash<int, int> DaysOfBasis{{1, 28}, {2, 7}, {3, 1}};
    return DaysOfBasis.contains(terms.basis) ? terms.amount / DaysOfBasis[terms.basis] : terms.amount * hours;
}

/// Nothing for a day that was neither worked nor confirmed. Days of more than a week ago count as confirmed.
std::optional<Row> dayRow(Agency& agency, const Rider& rider, QDate date)
{
    const auto& confirmations = agency.state<Confirmations>().byRiderAndDay;
    const bool worked = workedOn(agency, rider, date);
    if (!worked && !confirmations.contains({rider.code, date}))
        return std::nullopt;

    Row row = sparseRow(10, {{0, "W"}, {1, rider.code}, {2, date}});
    Confirmation usual;
    if (worked) {
        const PersonnelFile& file = fileOf(agency, rider);
        Dice dice(seedOf(rider, date));
        const QDateTime start(date, QTime(file.workHours.left(2).toInt(), dice.between(0, 20)));
        const int minutes = dice.between(450, 610);
        row[4] = start;
        row[5] = start.addSecs(minutes * 60);
        row[6] = minutes;
        if (date.daysTo(agency.businessDate()) > 7)
            usual = {QString::number(minutes / 60 * 60), QString::number(usualDayPay(file.pay, minutes / 60))};
    }
    const Confirmation confirmed = confirmations.value({rider.code, date}, usual);
    row[7] = confirmed.minutes;
    row[8] = confirmed.pay;
    row[9] = confirmed.memo;
    return row;
}

Reply monthSheet(Agency& agency, const Request& request)
{
    const QString store = request.text(0);
    const QDate first = QDate::fromString(request.text(2), "yyyyMM");
    Reply reply;
    for (const Rider* rider : ridersOfStore(agency, store)) {
        const PersonnelFile& file = fileOf(agency, *rider);
        const PayTerms& pay = file.pay;
        reply.rows1 << Row{"W",
                           store,
                           agency.stores.at(store).name,
                           rider->code,
                           rider->name,
                           rider->status,
                           pay.basis,
                           pay.taxKind,
                           pay.period,
                           pay.amount,
                           pay.bankCode,
                           pay.bankAccount,
                           pay.accountHolder,
                           rider->phone,
                           file.employeeNumber};
        for (int day = 0; day < first.daysInMonth(); ++day) {
            if (const auto row = dayRow(agency, *rider, first.addDays(day)))
                reply.rows2 << *row;
        }
    }
    return reply;
}

Reply confirmDay(Agency& agency, const Request& request)
{
    const auto [user, kind, rider, day, minutes, pay, memo] = request.first<7>();
    const std::pair key{agency.riders.at(rider).code, QDate::fromString(day, "yyyyMMdd")};
    agency.state<Confirmations>().byRiderAndDay[key] = {minutes, pay, memo};
    return {};
}

const AreaRegistration
    registration({.requests = {{"CS07_02_V01", {fields(3), monthSheet}}, {"CS07_04_V01", {fields(7), confirmDay}}}});

} // namespace
} // namespace standin
