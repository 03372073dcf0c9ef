#include "staff/editor/PersonRequests.h"

#include "core/records/User.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"

namespace staff {
namespace {

QString optionalDay(QDate day)
{
    return day.isValid() ? formatDate(day) : QString();
}

} // namespace

const RowLayout& termsLayout()
{
    using enum DetailField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(0, "Person")
                                        .with(FieldForm::FreeText, {1, AccountHolder, Transport})
                                        .with(FieldForm::Code, {0, OwnBank, PayBasis, IncomeKind, PayTime})
                                        .with(FieldForm::Phone, {OwnAccount})
                                        .with(FieldForm::Number, {Amount, WorkHours});
    return layout;
}

const RowLayout& deliverySettingsLayout()
{
    using enum DeliverySettingField;
    // The person's code and name come first.
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(0, "Person")
                                        .with(FieldForm::FreeText, {1})
                                        .with(FieldForm::Code, {0, OwnStoreKind, OtherStoreKind, FeeGroup})
                                        .with(FieldForm::Number, {UnsharedHours, SimultaneousOrders, CompletionMinutes,
                                                                  OwnStoreValue, OtherStoreValue})
                                        .with(FieldForm::Flag, {Shared, FeeShown, AutoClockIn});
    return layout;
}

const RowLayout& basicLayout(const EditedPerson& person)
{
    using enum BasicField;
    constexpr int EmployeeFieldCount = static_cast<int>(PayBalance) + 1;
    const auto common = [](qsizetype fieldCount) {
        return RowLayout(fieldCount)
            .keyedBy(Code, "Person")
            .with(FieldForm::FreeText, {1, Name, Address})
            .with(FieldForm::Code, {StoreCode, Code, EmployeeNumber})
            .with(FieldForm::Phone, {DevicePhone, MobilePhone})
            .with(FieldForm::Number, {BirthDate})
            .with(FieldForm::Flag, {Sex})
            .with(FieldForm::DateTime, {FirstWorkday, RetirementDate});
    };
    static const RowLayout rider = common(static_cast<int>(Count))
                                       .with(FieldForm::FreeText, {LegalName})
                                       .with(FieldForm::Code, {ChargeBank})
                                       .with(FieldForm::Phone, {ChargeAccount, ResidentNumber})
                                       .with(FieldForm::Number, {PayBalance, Deposit, RatingCount, RatingSum})
                                       .with(FieldForm::Flag, {Status});
    static const RowLayout employee = common(EmployeeFieldCount).with(FieldForm::Flag, {EmployeeStatus});
    return person.isRider() ? rider : employee;
}

Request basicLoadRequest(const EditedPerson& person)
{
    return {.id = person.pick("CS07_15_V01", "CS06_54_V01"), .params = {person.code}};
}

Request loginIdCheckRequest(const EditedPerson& person, const QString& loginId)
{
    return {.id = person.pick("CS07_06_V01", "CS06_51_V01"), .params = {loginId}};
}

Request employeeNumberCheckRequest(const EditedPerson& person, const QString& employeeNumber)
{
    return {.id = person.pick("CS07_07_V01", "CS06_50_V01"), .params = {person.storeCode, employeeNumber}};
}

Request basicSaveRequest(const EditedPerson& person, const BasicData& data)
{
    Params params{USER_INFO.ID};
    if (person.isNew())
        params.append({person.storeCode, data.loginId, data.password});
    else
        params.append({person.code, data.status, person.storeCode, data.password});
    params.append({data.name, data.employeeNumber, data.devicePhone, data.mobilePhone, data.birthDate, data.sex,
                   formatDate(data.firstWorkday), optionalDay(data.retirementDate), data.address});
    if (person.isRider()) {
        if (person.isNew())
            params.add(data.chargeBank);
        params.append({"", data.residentNumber, data.legalName});
    }
    const QString id =
        person.isNew() ? person.pick("CS07_18_V03", "CS06_52_V01") : person.pick("CS07_19_V03", "CS06_55_V01");
    return {.id = id, .params = params};
}

Request detailLoadRequest(const EditedPerson& person)
{
    return {.id = person.pick("CS07_16_V01", "CS06_56_V01"), .params = {person.code}};
}

Request payTermsSaveRequest(const EditedPerson& person, const PayTerms& terms)
{
    return {.id = person.pick("CS07_20_V01", "CS06_57_V01"),
            .params = {USER_INFO.ID, person.code, terms.ownBank, terms.ownAccount, terms.accountHolder, terms.payBasis,
                       terms.incomeKind, terms.payTime, terms.amount, terms.workHours, terms.transport}};
}

Request chargeChangeRequest(const DailyCharge& charge, bool keep)
{
    return {.id = "CS07_10_V01",
            .params = {USER_INFO.ID, charge.name, charge.amount, OnlyDigits(charge.firstDay),
                       OnlyDigits(charge.lastDay), keep ? "1" : "0", charge.number}};
}

Request chargeAddRequest(const EditedPerson& person, const DailyCharge& charge)
{
    return {.id = "CS07_11_V01",
            .params = {USER_INFO.ID, person.code, charge.name, charge.amount, OnlyDigits(charge.firstDay),
                       OnlyDigits(charge.lastDay)}};
}

Request deliveryLoadRequest(const EditedPerson& person)
{
    return {.id = "CS07_17_V01", .params = {person.code}};
}

Request deliverySaveRequest(const EditedPerson& person, const DeliverySettings& settings)
{
    const auto yesNo = [](bool yes) { return yes ? "Y" : "N"; };
    return {.id = "CS07_21_V02",
            .params = {USER_INFO.ID, person.code, yesNo(settings.shared), settings.unsharedHours,
                       settings.simultaneousOrders, settings.completionMinutes, settings.ownStoreKind,
                       settings.ownStoreValue, settings.otherStoreKind, settings.otherStoreValue,
                       yesNo(settings.feeShown), yesNo(settings.autoClockIn), settings.feeGroup}};
}

QString shownDay(const QString& day)
{
    return FormatDateTimeStr(day);
}

} // namespace staff
