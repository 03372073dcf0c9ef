#include "mainwindow/storestatus/StoreStatus.h"

#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/text/Formats.h"
#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"

#include <chrono>

using namespace std::chrono_literals;

namespace shell {
namespace {

constexpr auto ConnectedFor = 6min;

/// The present is the server's time only to the second that the login showed, and the server's clock may drift from it
/// afterwards: a contact stamped up to a minute ahead of the present is one just made. Any other stamp is measured back
/// around the clock's day, so that one from before 05:00 seen after it ages as any other.
constexpr auto ClockTolerance = 1min;

QString deliveryGroupOf(const QString& branchCode)
{
    for (const THD_LIST& office : HD_LIST) {
        if (const TBR_LIST* branch = office.BR_LIST.find(branchCode))
            return branch->DVRY_TYPE_CD;
    }
    return {};
}

QString kindText(const TST_LIST& store)
{
    if (store.MULTI_TYPE == "M")
        return LAN_LV_MAIN;
    return store.MULTI_TYPE == "S" ? LAN_LV_SUB : LAN_LV_NORMAL;
}

QString hoursText(const QString& digits)
{
    return digits.isEmpty() ? QString() : FormatHhmm(digits.left(4)) + "~" + FormatHhmm(digits.mid(4, 4));
}

} // namespace

std::vector<StoreStatus> storesOfBranch(const QString& branchCode)
{
    const QString group = deliveryGroupOf(branchCode);
    std::vector<StoreStatus> lines;
    for (const TST_LIST& store : ST_LIST) {
        const bool isOwn = store.BR_CODE == branchCode;
        if (!isOwn && (group.isEmpty() || store.DVRY_TYPE_CD != group))
            continue;
        lines.push_back({.code = store.ST_CODE,
                         .name = store.ST_NAME,
                         .phone = FormatTelNo(store.ST_TEL),
                         .account = store.VBANK_NAME + " " + store.VBANK,
                         .kind = (isOwn ? "" : "공유-") + kindText(store),
                         .status = store.DATA_STAUS,
                         .hours = hoursText(store.ORD_WORK_TIME),
                         .weekdays = WeekdayText(store.ORD_WORK_DAY)});
    }
    return lines;
}

void recount(StoreStatus& line, TST_LIST& store, QTime now)
{
    line.waiting = store.IST1 + store.IST2;
    line.underway = store.IST3 + store.IST4;
    line.completed = store.IST5;
    line.total = store.ISTNUM = line.waiting + line.underway + line.completed;
    line.cash = toInt64(store.CASH_ST);
    line.outstanding = toInt64(store.CASH_OSTD);
    line.surcharge = store.ADD_EX_YN == "Y" ? QString(store.ADD_EX_CHARGE) : "미적용";
    line.connection = connectionText(store.ST_CONN_TIME, now);
}

QString connectionText(const QString& lastContact, QTime now)
{
    if (lastContact.isEmpty())
        return "미접속";
    const QTime contact(toInt(lastContact.mid(0, 2)), toInt(lastContact.mid(2, 2)), toInt(lastContact.mid(4, 2)));
    const auto silence = (std::chrono::seconds(contact.secsTo(now)) + ClockTolerance + 24h) % 24h - ClockTolerance;
    return contact.isValid() && silence < ConnectedFor ? StoreConnected : FormatHhmm(lastContact.left(4));
}

} // namespace shell
