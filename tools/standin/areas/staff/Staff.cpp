#include "standin/areas/staff/Staff.h"

#include "standin/agency/Dice.h"

namespace standin {
namespace {

PersonnelFile inventFile(const Rider& rider, int index, QDate today)
{
    static const PayTerms Terms[]{{4, 3, 2, 10'320}, {1, 1, 1, 2'800'000}, {3, 2, 3, 130'000}, {2, 2, 2, 700'000}};
    static const double Ratings[]{4.7, 4.2, 3.8, 4.5, 3.3, 4.9, 2.8};
    static const QString Hours[]{"10002000", "11002100", "09001800"};
    static const QString Banks[]{"004", "088", "020"};

    PayTerms pay = cycle(Terms, index);
    pay.bankCode = cycle(Banks, index);
    pay.bankAccount = serialCode("11052038", 1000 + 37 * index, 4);
    pay.accountHolder = rider.name;
    return {.loginId = serialCode("rider", index + 1, 2),
            .employeeNumber = serialCode("R", 2401 + index, 4),
            .rating = cycle(Ratings, index),
            .workHours = cycle(Hours, index),
            .hiredOn = today.addDays(-90 - 41 * (index % 20)),
            .pay = pay};
}

} // namespace

Staff::Staff(Agency& agency)
{
    const QDateTime changedAt = agency.businessDayStart().addDays(-12).addSecs(5 * 3600);
    const auto addRule = [&](DeductionRule rule) {
        rule.code = QString::number(deductionRules.size() + 1);
        rule.changedAt = changedAt;
        rule.changedBy = "head";
        deductionRules.add(rule);
    };
    QHash<QString, QString> usualGroups;
    for (const Branch& branch : agency.branches) {
        const auto addGroup = [&](const QString& name, int kind, Status status) {
            const QString code = QString::number(deductionGroups.size() + 1);
            return deductionGroups.add({code, branch.masterStore, name, kind, status, changedAt, "head"}).code;
        };
        const QString byCount = usualGroups[branch.code] = addGroup("일반 배송원", 1, Status::Active);
        addRule({.group = byCount, .counts = {0, 20}, .charge = 300});
        addRule({.group = byCount, .counts = {21, 999}, .charge = 200});
        addRule({.group = byCount, .agencyKind = 2, .counts = {0, 999}, .charge = 400});
        const QString byFee = addGroup("장거리 전담", 3, Status::Active);
        addRule({.group = byFee, .fees = {0, 4'000}, .charge = 300});
        addRule({.group = byFee, .fees = {4'001, 50'000}, .chargeKind = 2, .charge = 7.5});
        addGroup("여름 성수기", 1, Status::Stopped);
    }
    for (int index = 0; const Rider& rider : agency.riders) {
        PersonnelFile& file = files[rider.code] = inventFile(rider, index, agency.businessDate());
        if (++index % 4 != 0)
            file.deductionGroup = usualGroups[rider.branch];
    }
}

PersonnelFile& fileOf(Agency& agency, const Rider& rider)
{
    return agency.state<Staff>().files[rider.code];
}

QList<Rider*> ridersOfStore(Agency& agency, const QString& store)
{
    QList<Rider*> riders;
    for (Rider& rider : agency.riders) {
        if (agency.branches.at(rider.branch).masterStore == store)
            riders << &rider;
    }
    return riders;
}

quint32 seedOf(const Rider& rider, QDate date)
{
    return static_cast<quint32>(rider.code.mid(1).toLongLong() * 1009 + date.toJulianDay());
}

bool workedOn(Agency& agency, const Rider& rider, QDate date)
{
    const QDate hiredOn = fileOf(agency, rider).hiredOn;
    return hiredOn.isValid() && hiredOn <= date && date < agency.businessDate() && seedOf(rider, date) % 7 != 0;
}

} // namespace standin
