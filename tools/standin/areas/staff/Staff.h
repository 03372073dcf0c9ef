#pragma once

#include "standin/agency/Agency.h"
#include "standin/frame/Messages.h"

#include <map>

// What the agency's back office knows of its people.

namespace standin {

struct PayTerms {
    int basis = 4;   ///< Paid by the 1 month, 2 week, 3 day or 4 hour.
    int taxKind = 2; ///< 1 employed, 2 self-employed, 3 part-time, 9 other
    int period = 1;  ///< Paid out each 1 month, 2 week, 3 day, or 9 otherwise.
    qint64 amount = 0;
    QString bankCode;
    QString bankAccount;
    QString accountHolder;
};

/// The personnel file of a rider.
struct PersonnelFile {
    QString loginId;
    QString employeeNumber;
    double rating = 0;
    QString workHours; ///< "hhmmhhmm"
    QDate hiredOn;
    QString photo;
    int contracts = 0;
    int consents = 0;
    QString deductionGroup; ///< Empty for none.
    PayTerms pay;
};

struct DeductionGroup {
    QString code;
    QString store;
    QString name;
    int kind = 1; ///< Its rules' bands measure 1 the day's deliveries or 3 the delivery fee.
    Status status = Status::Active;
    QDateTime changedAt;
    QString changedBy;
};

struct DeductionRule {
    QString code;
    QString group;
    int agencyKind = 1;
    std::array<qint64, 2> counts{};
    std::array<qint64, 2> fees{};
    int chargeKind = 1; ///< 1 won, 2 percent
    double charge = 0;
    Status status = Status::Active;
    QDateTime changedAt;
    QString changedBy;
};

/// Reached through `agency.state<Staff>()`.
struct Staff {
    explicit Staff(Agency& agency);

    std::map<QString, PersonnelFile> files; ///< By rider code.
    Table<DeductionGroup> deductionGroups;
    Table<DeductionRule> deductionRules;
};

/// A blank one is opened for a rider who has none.
PersonnelFile& fileOf(Agency& agency, const Rider& rider);

/// The riders of the branch that the store stands for.
QList<Rider*> ridersOfStore(Agency& agency, const QString& store);

/// Chance that falls the same way whenever this day of this rider is asked for.
quint32 seedOf(const Rider& rider, QDate date);

/// Whether the rider worked on a day before today.
bool workedOn(Agency& agency, const Rider& rider, QDate date);

} // namespace standin
