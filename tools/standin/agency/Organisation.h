#pragma once

#include "standin/agency/Geography.h"
#include "standin/agency/Stamp.h"

#include <QString>
#include <QStringList>

#include <optional>

// Who works in and with the agency. An enumerator's value is its code in the protocol; amounts are in won.

namespace standin {

enum class Status { Deleted = 0, Active = 1, Stopped = 2, ShortOfCash = 9 };

struct HeadOffice {
    QString code;
    QString name;
    QString phone;
    Status status = Status::Active;
};

struct Branch {
    QString code;
    QString name;
    QString phone;
    QString headOffice;
    QString group; ///< The delivery group that it manages.
    QString district;
    QString masterStore; ///< The store that stands for the branch itself, and that its riders belong to.
    Status status = Status::Active;
};

/// A pool of riders.
struct DeliveryGroup {
    QString code;
    QString name;
    QString branch;
    bool inService = true;
    int delayMinutes = 0;
    int managementFee = 300; ///< What a rider pays the branch for each order.
    bool surchargeOn = false;
    int surcharge = 500;
    QString surchargeFrom = "2200";
    QString surchargeUntil = "0200";
};

/// A request that its own group has not taken after the delay is offered to the partner group too.
struct ShareRule {
    QString group;
    QString partner;
    int delaySeconds = 0;
};

enum class UserKind { Operator = 1, Store = 3, Branch = 5, HeadOffice = 7, System = 9 };

struct User {
    QString code; ///< The login id.
    QString password;
    QString name;
    UserKind kind = UserKind::Branch;
    int grade = 0; ///< 0 is the master user; a higher grade has fewer rights.
    int serial = 0;
    QString headOffice;
    QString branch;
    QString phone;                  ///< Empty until the user has registered one.
    std::optional<QStringList> pcs; ///< The machines registered; without a list every machine counts as registered.
    Status status = Status::Active;

    /// Such as "5002": the kind and the grade.
    QString typeCode() const { return QString::number(static_cast<int>(kind) * 1000 + grade); }
};

enum class StoreKind { Restaurant = 1, Convenience, Errand, Quick, CallVan, Cargo, SameDay };

struct Store {
    QString code;
    QString name;
    QString phone;
    StoreKind kind = StoreKind::Restaurant;
    int serial = 0;
    QString headOffice;
    QString branch;
    QString group;
    Address address;
    QString multiType = "N"; ///< "N" single, "M" the main store of a chain, "S" linked to its main store
    QString mainStore;
    int cookingMinutes = 15;
    int lockSeconds = 10; ///< How long its requests are kept from other groups.
    Status status = Status::Active;
};

struct Attendance {
    static constexpr auto OnDuty = "0001";
    static constexpr auto OffDuty = "0002";
    static constexpr auto Resting = "0003";
};

struct Rider {
    QString code;
    QString name;
    QString phone;
    QString branch;
    QString attendance = Attendance::OnDuty;
    Position position;
    Status status = Status::Active;
    Stamp modified; ///< Also moves when an order in the rider's hands changes.
};

struct Customer {
    QString code;
    QString name;
    QString phone;
    Address address;
    int completedOrders = 0;
    QString memo;
    qint64 pay = 0;
};

} // namespace standin
