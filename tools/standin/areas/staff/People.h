#pragma once

#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

#include <map>

// The personnel records behind the rider and employee editor.

namespace standin {

struct DailyCharge {
    QString number;
    QString name; ///< A code of the group "WC".
    qint64 amount = 0;
    QString firstDay; ///< yyyymmdd
    QString lastDay;
};

struct Document {
    QString sequence;
    QString file;
    QString thumbnail;
    QString kind; ///< "4" contract, "5" consent, "6" ID card
};

struct PersonRecord {
    QString code;
    QString kind; ///< "W" a rider, "E" an employee
    QString store;
    QString loginId;
    QString password;
    QString name;
    QString employeeNumber;
    QString devicePhone;
    QString mobilePhone;
    QString birth; ///< yymmdd
    QString sex;
    QString firstWorkday; ///< yyyymmdd
    QString retirementDate;
    QString address;
    QString chargeBank;
    int status = 1;
    QString residentNumber;
    QString legalName;
    QString photo;
    int ratingCount = 0;
    qint64 ratingSum = 0;

    QString ownBank;
    QString ownAccount;
    QString accountHolder;
    QString payBasis = "1";
    QString incomeKind = "2";
    QString payTime = "1";
    qint64 amount = 0;
    QString workHours = "09002350";
    QString transport = "1001";

    bool shared = true;
    QString unsharedHours = "00000450";
    int simultaneousOrders = 3;
    int completionMinutes = 5;
    QString ownStoreKind = "1";
    qint64 ownStoreValue = 0;
    QString otherStoreKind = "1";
    qint64 otherStoreValue = 0;
    bool feeShown = true;
    bool autoClockIn = true;
    QString feeGroup = "0";

    QList<DailyCharge> charges;
    QList<Document> documents;
};

/// Reached through `agency.state<People>()`.
struct People {
    explicit People(Agency& agency);

    std::map<QString, PersonRecord> records; ///< By code; a rider's is opened when first asked for.
    QHash<QString, QByteArray> images;       ///< The image service's files, by stored name.
    int nextCharge = 1;
    int nextDocument = 1;
    int nextImage = 1;
    int nextEmployee = 1;
};

/// The record of a rider or an employee; refuses the request when there is none.
PersonRecord& personOf(Agency& agency, const QString& code);

/// A picture of the size, in a colour, as a bitmap file.
QByteArray bitmapOf(int width, int height, quint32 colour);

} // namespace standin
