/*
 * Loads a month of attendance as one record per rider, and formats the values that the sheet and
 * the day editor show. loadAttendance passes the packets of the reply to a SheetReader, which
 * stores a packet's riders and then files the day rows under them by rider code. Minutes and pay
 * stay texts in the records and become numbers for sums and display. saveRequest goes the other
 * way, with one confirmed day.
 */
#include "staff/attendance/AttData.h"

#include "core/records/User.h"
#include "core/request/ListLoad.h"
#include "core/text/Formats.h"
#include "core/text/Times.h"
#include "staff/common/Person.h"

#include <QHash>

namespace staff {
namespace {

const QString SheetRequestId = "CS07_02_V01";

// The order is that of the columns in a rider row. readRider unpacks from Code onward into targets
// in this same order, so a new column needs a change in both places.
enum class RiderField {
    Kind,
    Store,
    StoreName,
    Code,
    Name,
    Status,
    PayBasis,
    TaxKind,
    PayPeriod,
    Pay,
    Bank,
    Account,
    AccountHolder,
    Phone,
    EmployeeNumber,
    Count
};
// Start is the first of six neighbouring columns that readDay unpacks together; column 3 is not
// read.
enum class DayField { Kind, RiderCode, Date, Start = 4 };

QString clockText(const QString& serverTime)
{
    if (serverTime.trimmed().isEmpty())
        return {};
    const auto time = parseServerTime(serverTime);
    return time ? formatTime(*time, TimeFormat::HourMinute) : "--:--";
}

/// Gathers riders and their days from the packets of a reply.
class SheetReader {
public:
    explicit SheetReader(QDate month)
        : m_dayCount(month.daysInMonth())
    {
    }

    void read(const Reply& packet)
    {
        for (const Row& row : attendanceRiderLayout().wholeRows(SheetRequestId, packet.rows)) {
            if (row.view(RiderField::Kind) == PersonKind::Rider)
                readRider(row);
        }
        // Riders are read first because a day row is dropped unless its rider is already known,
        // from this packet or an earlier one.
        for (const Row& row : packet.rows2) {
            if (row.view(DayField::Kind) == PersonKind::Rider)
                readDay(row);
        }
    }

    std::vector<TAttData> takeRiders() { return std::move(m_riders); }

private:
    void readRider(const Row& row)
    {
        TAttData rider{.sGB = PersonKind::Rider};
        row.unpack(RiderField::Code, rider.sCode, rider.name, rider.status, rider.sSal_Type, rider.sTax_Type,
                   rider.spay_Type, rider.sSal_Amt, rider.bankCode, rider.accountNumber, rider.accountHolder,
                   rider.phone, rider.employeeNumber);
        // An index stays right when the vector grows and moves its records; a pointer would not.
        slAttCode.insert(row.value(RiderField::Code), m_riders.size());
        m_riders.push_back(std::move(rider));
    }

    void readDay(const Row& row)
    {
        const auto rider = slAttCode.constFind(row.value(DayField::RiderCode));
        // The seventh and eighth characters of the date are the day of the month. The range check
        // below matters because day() counts from 1 and throws beyond 31.
        const int number = toInt(row.value(DayField::Date).mid(6, 2), 1);
        if (rider == slAttCode.cend() || number < 1 || number > m_dayCount)
            return;
        WorkDay& day = m_riders[*rider].day(number);
        row.unpack(DayField::Start, day.sStTime, day.sEdTime, day.sMin, day.sFixMin, day.sFixPay, day.sMsg);
        day.listed = true;
    }

    int m_dayCount;
    std::vector<TAttData> m_riders;
    QHash<QString, std::size_t> slAttCode;
};

} // namespace

const RowLayout& attendanceRiderLayout()
{
    using enum RiderField;
    static const RowLayout layout =
        RowLayout(static_cast<int>(Count))
            .keyedBy(Code, "Rider")
            .with(FieldForm::FreeText, {StoreName, Name, AccountHolder})
            .with(FieldForm::Flag, {Kind, Status})
            .with(FieldForm::Code, {Store, Code, PayBasis, TaxKind, PayPeriod, Bank, EmployeeNumber})
            .with(FieldForm::Number, {Pay})
            .with(FieldForm::Phone, {Account, Phone});
    return layout;
}

QString WorkDay::commuteText() const
{
    return listed ? clockText(sStTime) + "~" + clockText(sEdTime) : QString();
}

MonthTotals TAttData::totals() const
{
    // All 31 days are added, listed or not, so a day that was confirmed without a row from the
    // server counts too.
    MonthTotals sums;
    for (const WorkDay& day : days) {
        sums.workedMinutes += toInt(day.sMin);
        sums.confirmedMinutes += toInt(day.sFixMin);
        sums.pay += toDouble(day.sFixPay);
    }
    return sums;
}

std::optional<std::vector<TAttData>> loadAttendance(const QString& storeCode, QDate month)
{
    SheetReader reader(month);
    const Request request{.id = SheetRequestId, .params = {storeCode, "M", month.toString("yyyyMM")}};
    if (!loadPackets(request, std::bind_front(&SheetReader::read, &reader), OnNoReply::Tell).answered())
        return std::nullopt;
    return reader.takeRiders();
}

Request saveRequest(const ConfirmedDay& day)
{
    return {.id = "CS07_04_V01",
            .params = {USER_INFO.ID, day.sGubun, day.sCode, formatDate(day.date), day.minutes, day.pay, day.memo}};
}

QString durationText(const QString& minutes)
{
    // 570 gives "09:30" and 6000 gives "100:00".
    const int count = toInt(minutes);
    return minutes.isEmpty() ? minutes : QString::asprintf("%02d:%02d", count / 60, count % 60);
}

QString payText(const QString& pay)
{
    return pay.isEmpty() ? pay : formatAmount(roundedAmount(toDouble(pay)));
}

QString weekdayLetter(QDate date)
{
    // Qt counts Monday as 1, so Monday picks index 0. The date must be valid: an invalid one has
    // weekday 0 and would ask for index -1.
    return QString("월화수목금토일").at(date.dayOfWeek() - 1);
}

} // namespace staff
