/*
 * Checks how server time texts are read and written, and the rules that compare them with the
 * current time: the business day, minutes since an order's steps, discount hours and the delay
 * before a partner's order shows. The fixture's manual clock starts at noon on 2026-03-02, and
 * most expected figures are the distance to it. User settings and share groups are not arguments
 * but shared variables, which a test fills before the call and which stay as it leaves them.
 */
#include "core/text/Times.h"
#include "core/domain/Lookups.h"
#include "core/domain/OrderSharing.h"
#include "core/domain/OrderTimes.h"
#include "core/ugnl.h"
#include "platform/Clock.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

class Times : public testing::Test {
protected:
    // The date never changes, so going from 23:50 to 0:05 moves the clock back to the same day's
    // first minutes, not on to the next day.
    void setTime(int hour, int minute) { clock.set({QDate(2026, 3, 2), QTime(hour, minute)}); }

    platform::ManualClock clock{{QDate(2026, 3, 2), QTime(12, 0)}};
};

// The fixed fourth time matters to the Running mode, which counts up to it and not to the clock.
QString minutes(QStringView status, QStringView time1, QStringView time2, MinuteMode mode)
{
    return GetOrderTimeMin(status, time1, time2, u"2026-03-02 11:45:00", mode).text();
}

} // namespace

// FormatTimeStr passes an empty text through and throws on one it cannot read, whereas
// parseServerTime returns no value for both. A missing time of day means midnight, and 24:00 is
// refused.
TEST_F(Times, ServerTextsAreReadAndReformatted)
{
    EXPECT_EQ(FormatTimeStr(u"2026-03-02 09:05:07.250", TimeFormat::DayOverTime), "03-02\n09:05");
    EXPECT_EQ(FormatTimeStr(u"2026-03-02", TimeFormat::Time), "00:00:00");
    EXPECT_EQ(FormatTimeStr(u"", TimeFormat::Time), "");
    for (const QStringView text : {QStringView(u"20260302"), {u"2026-02-30 10:00"}, {u"2026-03-02 24:00"}, {u"내일"}})
        EXPECT_THROW(FormatTimeStr(text, TimeFormat::Time), std::invalid_argument);
    // Numbers must be checked at full size before they are narrowed: 257 cut to a byte would pass
    // as 1, and 0268-0287 as 12-31. Months, days, hours and minutes may have a single digit. The
    // Gregorian leap rule applies, so February 29 exists in 2000 but not in 1900.
    const std::pair<QStringView, const char*> moments[]{
        {u" 2024-02-29 23:59:59.999 ", "2024-02-29 23:59:59:999"},
        {u"2000-02-29 00:00", "2000-02-29 00:00:00:000"},
        {u"2026-3-2 1:5", "2026-03-02 01:05:00:000"},
        {u"0001-01-01", "0001-01-01 00:00:00:000"},
        {u"9999-12-31 23:59:59", "9999-12-31 23:59:59:000"},
        {u"1900-02-29", nullptr},
        {u"2026-02-29", nullptr},
        {u"0000-01-01", nullptr},
        {u"2026-04-31", nullptr},
        {u"2026-13-01", nullptr},
        {u"2026-12-00", nullptr},
        {u"2026-257-05 10:00:00", nullptr},
        {u"2026-12-257 10:00:00", nullptr},
        {u"2026-0268-0287", nullptr},
        {u"2026-12-31 12:60", nullptr},
        {u"2026-12-31 12:00:60", nullptr},
        {u"2026-12-31 12:00:00.1000", nullptr},
        {u"", nullptr},
    };
    for (const auto& [text, expected] : moments) {
        const std::optional<LocalTime> moment = parseServerTime(text);
        // A null expectation turns into a null QString, which equals an empty one; that is how the
        // refused texts are matched.
        EXPECT_EQ(moment ? formatTime(*moment, TimeFormat::DateTimeMillis) : QString(), QString(expected))
            << text.toString().toStdString();
    }

    EXPECT_EQ(FormatDateTimeStr("20260302090507"), "2026-03-02 09:05:07");
    // A text that is not a full fourteen digits comes back unchanged.
    EXPECT_EQ(FormatDateTimeStr("202603"), "202603");
    // A date too short to read becomes a day in the far future.
    EXPECT_EQ(YmdToDate("2026"), "3000-12-31");
    // The flags start with Sunday, so the second and seventh are Monday and Saturday. No flag at
    // all means every day, and each name brings its own leading blank.
    EXPECT_EQ(WeekdayText(u"0100001"), " 월 토");
    EXPECT_EQ(WeekdayText(u"0000000"), " 일 월 화 수 목 금 토");
}

// The milliseconds follow a colon, not the dot that server texts use, and 42 is padded to 042.
TEST_F(Times, EveryFormatWritesItsFieldsWithLeadingZeros)
{
    const LocalTime moment = toLocalTime({QDate(2026, 3, 2), QTime(9, 5, 7, 42)});
    const std::pair<TimeFormat, const char*> cases[] = {
        {TimeFormat::Date, "2026-03-02"},
        {TimeFormat::DateDigits, "20260302"},
        {TimeFormat::DateTime, "2026-03-02 09:05:07"},
        {TimeFormat::DateTimeDigits, "20260302090507"},
        {TimeFormat::DateTimeMillis, "2026-03-02 09:05:07:042"},
        {TimeFormat::Time, "09:05:07"},
        {TimeFormat::TimeDigits, "090507"},
        {TimeFormat::HourMinute, "09:05"},
        {TimeFormat::HourMinuteDigits, "0905"},
        {TimeFormat::DayAndTime, "03-02 09:05"},
        {TimeFormat::DayOverTime, "03-02\n09:05"},
    };
    for (const auto& [format, text] : cases)
        EXPECT_EQ(formatTime(moment, format), text) << text;

    const LocalTime lateInTheDay = toLocalTime({QDate(1999, 12, 31), QTime(23, 59, 58, 999)});
    EXPECT_EQ(formatTime(lateInTheDay, TimeFormat::DateTimeMillis), "1999-12-31 23:59:58:999");
    // A year of other than four digits takes the room it needs, or is padded to four.
    EXPECT_EQ(formatDate(QDate(987, 6, 5), TimeFormat::Date), "0987-06-05");
    EXPECT_EQ(formatDate(QDate(12345, 6, 5), TimeFormat::Date), "12345-06-05");
    EXPECT_EQ(formatDate(QDate(12345, 6, 5), TimeFormat::DateDigits), "123450605");
    // The minus sign takes one of the four places, leaving three for the digits.
    EXPECT_EQ(formatDate(QDate(-5, 6, 5), TimeFormat::Date), "-005-06-05");
    EXPECT_EQ(formatDate(QDate(), TimeFormat::Date), "");
}

// Until 04:59 the work still belongs to the day before; 05:00 itself is already the new day.
TEST_F(Times, TheBusinessDayStartsAtFive)
{
    setTime(4, 59);
    EXPECT_EQ(GetWorkDate(TimeFormat::Date), "2026-03-01");
    setTime(5, 0);
    EXPECT_EQ(GetWorkDate(TimeFormat::Date), "2026-03-02");
}

// The distance counts in either direction: 12:07:30 lies ahead of the clock and still gives 07,
// with the half minute dropped. 09:30 is 150 minutes away, more than two digits hold, so 99 is
// shown with a mark. An unreadable time gives 00.
TEST_F(Times, PassedMinutesHaveTwoDigits)
{
    EXPECT_EQ(GetPassMin(u"2026-03-02 12:07:30", ManyMinutes::Plus), "07");
    EXPECT_EQ(GetPassMin(u"2026-03-02 09:30:00", ManyMinutes::Plus), "99+");
    EXPECT_EQ(GetPassMin(u"2026-03-02 09:30:00", ManyMinutes::Underscore), "99_");
    EXPECT_EQ(GetPassMin(u"?", ManyMinutes::Plus), "00");
}

TEST_F(Times, ElapsedMinutesFollowTheStatusAndWrapAtADay)
{
    OrderTimes times{u"2026-03-02 08:55:00", u"2026-03-02 11:00:00", u"2026-03-02 11:30:00", u"2026-03-02 11:50:00"};
    // The status picks the moment to count from, up to noon: 08:55 gives 185, 11:00 gives 60,
    // 11:30 gives 30 and 11:50 gives 10. An unknown status counts from the first moment, and 4002
    // has no figure.
    const std::pair<QString, std::optional<int>> cases[]{{"1007", 185}, {"x", 185},   {"2002", 60},
                                                         {"3001", 30},  {"3003", 10}, {"4002", std::nullopt}};
    // Each half alone counts as the whole does.
    for (const auto& [status, expected] : cases) {
        EXPECT_EQ(GetOrderElapsed(status, times).inStatus, expected) << status.toStdString();
        EXPECT_EQ(elapsedInStatus(status, times), expected) << status.toStdString();
    }
    EXPECT_EQ(GetOrderElapsed(u"3003", times, LateStatuses::Blank).inStatus, std::nullopt);
    EXPECT_EQ(elapsedInStatus(u"3003", times, LateStatuses::Blank), std::nullopt);
    // These are 25 hours, or 1500 minutes, and whole days are dropped: 1500 - 1440 = 60.
    EXPECT_EQ(GetOrderElapsed(u"1001", {.ordered = u"2026-03-01 11:00:00"}).inStatus, 60);
    EXPECT_EQ(elapsedInStatus(u"1001", {.ordered = u"2026-03-01 11:00:00"}), 60);

    // The setting chooses where the total starts: "2" at 11:00 and "1" at 08:55.
    USER_SET.AddTimeViewType = "2";
    EXPECT_EQ(GetOrderElapsed(u"3003", times).total, 60);
    EXPECT_EQ(elapsedInAll(times), 60);
    USER_SET.AddTimeViewType = "1";
    EXPECT_EQ(elapsedInAll(times), 185);
    // A completed order stops counting, so the total ends at 11:55 instead of noon: 180 minutes
    // instead of 185.
    times.completed = u"2026-03-02 11:55:00";
    EXPECT_EQ(GetOrderElapsed(u"4001", times).total, 180);
    EXPECT_EQ(elapsedInAll(times), 180);
    times.requested = {};
    EXPECT_EQ(GetOrderElapsed(u"4001", times).total, std::nullopt);
    EXPECT_EQ(elapsedInAll(times), std::nullopt);
}

TEST_F(Times, OrderMinutesAreNegativeWhileTheMomentLiesAhead)
{
    using enum MinuteMode;
    // Ready time is the first time plus the given minutes: 11:50 + 15 is 12:05, five minutes ahead
    // of noon and so negative. With 11:40 it is 11:55, five minutes ago.
    EXPECT_EQ(minutes(u"2001", u"2026-03-02 11:50:00", u"15", ReadyTime), "-5분");
    EXPECT_EQ(minutes(u"2001", u"2026-03-02 11:40:00", u"15", ReadyTime), "5분");
    // Without a first time the minutes count from now.
    EXPECT_EQ(minutes(u"2001", u"", u"90", ReadyTime), "-90분");
    EXPECT_EQ(minutes(u"3003", u"2026-03-02 11:40:00", u"15", ReadyTime), "");
    EXPECT_EQ(minutes(u"", u"2026-03-02 11:40:00", u"15", ReadyTime), "");
    EXPECT_EQ(minutes(u"4001", u"2026-03-02 11:00:00", u"", Running), "45분");
    // With a full date whole days are kept, so 25 hours show as 1500 minutes.
    EXPECT_EQ(minutes(u"3001", u"", u"2026-03-01 11:00:00", ArrivalDate), "1500분");

    // An arrival time has no date and is taken on the day that brings it nearest: at 23:50, 0010
    // means tomorrow, 20 minutes ahead, and at 00:05, 2355 means yesterday, 10 minutes ago. A
    // short text such as "10" is read as 00:10.
    setTime(23, 50);
    EXPECT_EQ(minutes(u"3001", u"", u"0010", ArrivalTime), "-20분");
    EXPECT_EQ(minutes(u"3001", u"", u"2340", ArrivalTime), "10분");
    setTime(0, 5);
    EXPECT_EQ(minutes(u"3001", u"", u"10", ArrivalTime), "-5분");
    EXPECT_EQ(minutes(u"3001", u"", u"2355", ArrivalTime), "10분");
}

// The hours run from 22:00 over midnight to 02:00, so 23 and 1 are inside while 3 and 12 are not.
// An end earlier than the start must not be taken for an empty span.
TEST_F(Times, ADiscountRunsInsideItsPeriodAndHours)
{
    TGOODS_LIST goods{.ORD_PRICE = "9000",
                      .ORD_DN_PRICE = "8000",
                      .ORD_DN_PERIOD = "2026030120260302",
                      .ORD_DN_TIME = "22000200",
                      .SELL_PRICE = "7000",
                      .SELL_DN_PRICE = "6000"};
    for (const auto& [hour, price] : {std::pair{23, "8000"}, {1, "8000"}, {12, "9000"}, {3, "9000"}}) {
        setTime(hour, 0);
        EXPECT_EQ(GetGoodsPrice(PriceKind::Order, goods), price) << hour;
    }

    setTime(23, 0);
    // The two sale prices differ in whose period applies: this one follows the order's discount
    // period, the plain sale does not and stays at 7000.
    EXPECT_EQ(GetGoodsPrice(PriceKind::SaleInOrderWindow, goods), "6000");
    EXPECT_EQ(GetGoodsPrice(PriceKind::Sale, goods), "7000");
    // The hour still fits, but the period ended the day before, and both have to hold.
    goods.ORD_DN_PERIOD = "2026020120260301";
    EXPECT_FALSE(IsGoodsDiscountNow(goods));
}

// The order belongs to group G2 and branch B2, the user to G1 and B1, so it may show only after
// the 300 seconds agreed between the groups.
TEST_F(Times, APartnersRequestShowsAfterItsShareTime)
{
    SHARE_GROUP = {{.DVRY_TYPE_CD = "G2", .SH_DVRY_TYPE_CD = "G1", .SHARE_TIME = 300}};
    USER_INFO.BR = "B1";
    USER_INFO.MNG_DVRY_TYPE_CD = "G1";
    GSL_SEL_BR_CODE = QStringList{"B1"};
    GSL_SEL_DVRY_TYPE = QStringList{"G1"};
    const ShareQuery order{
        .shareCheck = true, .orderTime = "2026-03-02 12:00:00", .status = "2001", .ownGroup = "G2", .branch = "B2"};
    // Each check changes a single field of a copy, so the result can be put down to that field.
    const auto shownWith = [&](auto member, auto value) {
        ShareQuery changed = order;
        changed.*member = value;
        return CheckOrderShareView(changed);
    };

    for (const char* userType : {"5001", "7001"}) {
        USER_INFO.USER_TYPE_CD = userType;
        setTime(12, 4);
        // After 240 seconds the order is still hidden; at 12:05 exactly 300 have passed, which is
        // enough.
        EXPECT_FALSE(CheckOrderShareView(order));
        // An order that already involves the user's own branch or group does not wait for the
        // share time.
        EXPECT_TRUE(shownWith(&ShareQuery::secondBranch, "B1"));
        EXPECT_TRUE(shownWith(&ShareQuery::orderGroup, "G1"));
        setTime(12, 5);
        EXPECT_TRUE(CheckOrderShareView(order));
        // A negative delay, a later status or sharing switched off hides the order even after the
        // wait.
        EXPECT_FALSE(shownWith(&ShareQuery::delaySeconds, -1));
        EXPECT_FALSE(shownWith(&ShareQuery::status, "3001"));
        EXPECT_FALSE(shownWith(&ShareQuery::shareCheck, false));
    }
    EXPECT_EQ(GetShareTime(u"G2"), 300);

    // With no branch selected, even an empty query shows for user type 7001, the last one set in
    // the loop.
    GSL_SEL_BR_CODE.clear();
    EXPECT_TRUE(CheckOrderShareView({}));
    USER_INFO.USER_TYPE_CD = "3001";
    EXPECT_FALSE(CheckOrderShareView({.branch = "B1"}));
}
