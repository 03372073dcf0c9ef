/*
 * Checks the pure functions that turn orders, riders and times into what the map page and the
 * lists show, and that read the page's alerts back. No window or server is involved. The time
 * functions measure from platform::now(), so the tests of exact minutes hold a ManualClock for as
 * long as they run.
 */
#include "dispatchmap/map/MapDocument.h"
#include "dispatchmap/common/WorkOrders.h"

#include "core/text/Times.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace dispatchmap;

namespace {

TEST(MapDocumentTest, PinsAndLinesAreWrittenAsThePageReadsThem)
{
    EXPECT_EQ(func_MakePin({"127.01", "37.5", "WK_01.png", R"(김"철\수)", "W00001", "Y"}),
              R"({"lng_x":"127.01","lat_y":"37.5","pin_type":"WK_01.png","pin_info":"김\"철\\수",)"
              R"("pin_index":"W00001","info_yn":"Y"})");
    // Five pieces make two points, 127.1/37.1 and 127.2/37.2; the fifth has no latitude to go with
    // it.
    EXPECT_EQ(func_MakePolyLine("7", "#FF0000", "127.1,37.1,127.2,37.2,127.3"),
              R"({"line_index":"7","line_color":"#FF0000","polyLine":[{"lng_x":"127.1","lat_y":"37.1"},)"
              R"({"lng_x":"127.2","lat_y":"37.2"}]})")
        << "An unpaired last piece is ignored.";
    // A single piece makes no point at all, and the result is then an empty text rather than a
    // line without points.
    EXPECT_EQ(func_MakePolyLine("7", "#FF0000", "127.1"), "");
    EXPECT_EQ(allRidersDocument("127", "37", "9", ""),
              R"({"locations":{"lng_x":"127","lat_y":"37","map_lev":"9"},"mrkType1":[],"mrkType2":[],"mrkType3":[]})");
    EXPECT_EQ(mapPostBody(R"({"a":"역 &"})"), "JsonData=%7B%22a%22%3A%22%EC%97%AD%20%26%22%7D");
}

TEST(MapDocumentTest, PicturesShowTheMinutesAndALoopBesideTheStore)
{
    const QString now = platform::now().toString("yyyy-MM-dd HH:mm:ss");
    // 101 minutes do not fit the two digits of a picture's name, so the picture is the one for 99
    // and more.
    const QString longAgo = platform::now().addSecs(-101 * 60).toString("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(minutesPicture("ACTION/", now), "ACTION/00.png");
    EXPECT_EQ(minutesPicture("START/", longAgo), "START/99_.png");
    EXPECT_EQ(minutesPicture("READY/", u"not a time"), "READY/00.png");
    EXPECT_EQ(loopPicture("READY/"), "READY/loop.png");
    // The longitude is shifted by 0.001128: 127.0123 becomes 127.013428.
    EXPECT_EQ(loopPoint({"127.0123", "37.5"}).longitude, "127.013428");
    EXPECT_EQ(riderPicture(WorkWait::Working), "WK_02.png");
    EXPECT_EQ(riderPicture(WorkWait::None), "");
}

TEST(MapDocumentTest, OnlyTheTwoFormsOfAlertAreRead)
{
    struct Case {
        QString text;
        bool read;
        MapAlert::Kind kind;
        int sequence;
    };
    using enum MapAlert::Kind;
    // The number must be digits to its end, so "7a" fails, while leading zeros are dropped and a
    // third piece is ignored. The refused cases leave kind and sequence at their defaults, which
    // are not compared.
    for (const Case& test :
         {Case{"L|007", true, List, 7}, Case{"R|12", true, Request, 12}, Case{"R|12|x", true, Request, 12},
          Case{"L|x7", false}, Case{"L|", false}, Case{"L", false}, Case{"X|7", false}, Case{"L|7a", false}}) {
        const std::optional<MapAlert> alert = parseMapAlert(test.text);
        ASSERT_EQ(alert.has_value(), test.read) << test.text.toStdString();
        if (alert) {
            EXPECT_EQ(alert->kind, test.kind);
            EXPECT_EQ(alert->sequence, test.sequence);
        }
    }
    EXPECT_EQ(parseRiderAlert("W|W00003"), "W00003");
    EXPECT_FALSE(parseRiderAlert("L|7"));
}

TEST(MapDocumentTest, WaitingMinutesWrapEveryDayAndCountATimeAheadByItsDistance)
{
    const platform::ManualClock clock(QDateTime({2026, 3, 2}, {12, 30}));
    // At 12:30, 11:25 of the day before is 1505 minutes back, and 1505 - 1440 leaves 65. A time
    // ahead gives the same 65 without a sign. Part minutes are cut off, so 10:59.999 ahead counts
    // as 10.
    for (const auto& [since, minutes] : {std::pair{"2026-03-01 11:25:00.000", 65},
                                         {"2026-03-02 12:18:00.000", 12},
                                         {"2026-03-02 12:30:30.000", 0},
                                         {"2026-03-02 12:40:00.000", 10},
                                         {"2026-03-02 12:40:59.999", 10},
                                         {"2026-03-03 13:35:00.000", 65},
                                         {"", 0}})
        EXPECT_EQ(minutesSince(QString(since)), minutes) << since;
    EXPECT_EQ(amountText(u"12500"), "12,500");
    EXPECT_EQ(amountText(u"x"), "0");
}

board::Order requestWith(const QString& cookingMinutes, int requestedMinutesAgo)
{
    // The list is made at full length first, because the assignments below need the index to
    // exist.
    QStringList fields(static_cast<int>(board::OrderField::FieldCount));
    using enum board::OrderField;
    fields[static_cast<int>(Number)] = "26032800001";
    fields[static_cast<int>(Status)] = "2001";
    fields[static_cast<int>(IsTakeout)] = "N";
    fields[static_cast<int>(CookingMinutes)] = cookingMinutes;
    fields[static_cast<int>(RequestedAt)] =
        platform::now().addSecs(-60 * requestedMinutesAgo).toString("yyyy-MM-dd HH:mm:ss.zzz");
    return board::Order(Row::fromFields(fields));
}

TEST(MapDocumentTest, ACookingTimeThatIsNoNumberLeavesItsCellEmpty)
{
    const platform::ManualClock clock({QDate(2026, 3, 28), QTime(12, 0, 30)});
    EXPECT_EQ(readyTimeText(requestWith("15", 10), u"2"), "15");
    EXPECT_EQ(readyTimeText(requestWith("약 15분", 10), u"2"), "");
    // Mode "1" gives the minutes past the cooking time: 10 - 15 is -5, and 20 - 15 is 5. Mode "2"
    // gives the cooking time itself.
    EXPECT_EQ(readyTimeText(requestWith("15", 10), u"1"), "-5");
    EXPECT_EQ(readyTimeText(requestWith("15", 20), u"1"), "5");
    EXPECT_EQ(readyTimeText(requestWith("약 15분", 10), u"1"), "");
}

} // namespace
