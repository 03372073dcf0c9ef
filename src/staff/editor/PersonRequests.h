#pragma once

#include "core/request/Request.h"
#include "core/request/RowLayout.h"
#include "staff/editor/EditedPerson.h"

#include <QDate>

// The requests of the rider and employee editor, and the fields of their replies.

namespace staff {

/// Of the basic data's load reply.
enum class BasicField {
    StoreCode = 0,
    Code = 2,
    LoginId,
    Password,
    Name,
    EmployeeNumber,
    DevicePhone,
    MobilePhone,
    BirthDate, ///< yymmdd
    Sex,
    FirstWorkday,   ///< yyyymmdd
    RetirementDate, ///< yyyymmdd
    Address,
    ChargeBank, ///< An employee's photo in its place.
    ChargeAccount = 15,
    PayBalance, ///< An employee's status in its place.
    Deposit,
    Photo = 18,
    Status = 20,
    RatingCount,
    RatingSum,
    ResidentNumber,
    LegalName,
    Count
};
/// A rider's row ends with the legal name; an employee's with the status, after the photo.
const RowLayout& basicLayout(const EditedPerson& person);
inline constexpr BasicField EmployeePhoto = BasicField::ChargeBank;
inline constexpr BasicField EmployeeStatus = BasicField::PayBalance;

/// The basic data as the editor saves them.
struct BasicData {
    QString status;
    QString loginId;
    QString password;
    QString name;
    QString employeeNumber;
    QString devicePhone; ///< Without dashes.
    QString mobilePhone; ///< Without dashes.
    QString birthDate;   ///< yymmdd
    QString sex;         ///< "M", "F" or "0"
    QDate firstWorkday;
    QDate retirementDate; ///< Null for none.
    QString address;
    QString chargeBank;
    QString residentNumber;
    QString legalName;
};

Request basicLoadRequest(const EditedPerson& person);
/// Whether the login id is free.
Request loginIdCheckRequest(const EditedPerson& person, const QString& loginId);
/// Whether the employee number is free in the person's store.
Request employeeNumberCheckRequest(const EditedPerson& person, const QString& employeeNumber);
/// Registers a new person or changes the one with the code.
Request basicSaveRequest(const EditedPerson& person, const BasicData& data);
/// Of the save's reply: the code of a new person.
enum class SavedField { Code };

/// Of the pay terms' load reply, the first rows.
enum class DetailField {
    OwnBank = 2,
    OwnAccount,
    AccountHolder,
    PayBasis,
    IncomeKind,
    PayTime,
    Amount,
    WorkHours, ///< hhmmhhmm
    Transport, ///< An employee's place of work.
    Count
};
/// The person's name and the account holder among codes, the amount and the hours; the place of work last.
const RowLayout& termsLayout();

/// Of the same reply, the second rows: the daily deductions.
enum class ChargeField { Number = 0, Name = 2, Amount = 4, FirstDay, LastDay };

struct PayTerms {
    QString ownBank;
    QString ownAccount; ///< Without dashes.
    QString accountHolder;
    QString payBasis;
    QString incomeKind;
    QString payTime;
    qint64 amount = 0;
    QString workHours; ///< hhmmhhmm
    QString transport;
};

Request detailLoadRequest(const EditedPerson& person);
Request payTermsSaveRequest(const EditedPerson& person, const PayTerms& terms);

/// One daily deduction of a rider.
struct DailyCharge {
    QString number; ///< Empty until the server has it.
    QString name;   ///< A code of the group "WC".
    qint64 amount = 0;
    QString firstDay; ///< As shown, "yyyy-mm-dd".
    QString lastDay;
    /// What was sent when it was added, while its number has not been read back: it must not be added a second
    /// time, and its number is the one of the new row that holds these values.
    QString sentAs;

    bool awaitingNumber() const { return !sentAs.isEmpty(); }
};

/// Changes a deduction that the server has, or with `keep` false deletes it.
Request chargeChangeRequest(const DailyCharge& charge, bool keep);
Request chargeAddRequest(const EditedPerson& person, const DailyCharge& charge);

/// Of the delivery settings' load reply.
enum class DeliverySettingField {
    Shared = 2,
    UnsharedHours, ///< hhmmhhmm
    SimultaneousOrders,
    CompletionMinutes,
    OwnStoreKind,
    OwnStoreValue,
    OtherStoreKind,
    OtherStoreValue,
    FeeShown,
    AutoClockIn,
    FeeGroup,
    Count
};
const RowLayout& deliverySettingsLayout();

struct DeliverySettings {
    bool shared = true;
    QString unsharedHours; ///< hhmmhhmm
    int simultaneousOrders = 3;
    int completionMinutes = 5;
    QString ownStoreKind; ///< "1" a fixed amount, "2" a rate
    qint64 ownStoreValue = 0;
    QString otherStoreKind;
    qint64 otherStoreValue = 0;
    bool feeShown = true;
    bool autoClockIn = true;
    QString feeGroup; ///< "0" for none
};

Request deliveryLoadRequest(const EditedPerson& person);
Request deliverySaveRequest(const EditedPerson& person, const DeliverySettings& settings);

/// "yyyy-mm-dd" from "yyyymmdd"; an unreadable text stays as it is.
QString shownDay(const QString& day);

} // namespace staff
