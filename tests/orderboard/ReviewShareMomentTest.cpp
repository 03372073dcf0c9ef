// Throw-away review test: a hidden request of a branch user's board shows at its share moment, however it changed.
#include "BoardTest.h"

#include "platform/Clock.h"

using namespace testing;

namespace {

class ReviewShareMoment : public BoardTest {
protected:
    ReviewShareMoment()
        : BoardTest({.orders = 0, .liveOrders = 0})
    {
    }

    /// A request of the other branch's group: kept by its store for so many seconds, by its group for thirty more.
    QStringList request(int stampSeconds, const QString& requestedAt, const QString& delay,
                        const QString& group = "8002")
    {
        return orderRow(7, {{5, "2001"},
                            {43, "B0002"},
                            {33, "S000006"},
                            {35, group},
                            {54, group},
                            {51, requestedAt},
                            {53, delay},
                            {87, later(stampSeconds) + ".000"}});
    }

    static QString clock() { return platform::now().toString("yyyy-MM-dd HH:mm:ss"); }
};

} // namespace

TEST_F(ReviewShareMoment, AHiddenRequestShowsAtItsMomentHoweverItChanged)
{
    open("branch");
    poll();
    const QString first = clock();
    receive({request(1, first, "10")});
    ASSERT_THAT(liveNumbers(), IsEmpty());
    // Updated twice while hidden; the second update moves its moment ten seconds on.
    advance(5s);
    receive({request(2, first, "10")});
    advance(5s);
    receive({request(3, first, "20")});
    EXPECT_THAT(liveNumbers(), IsEmpty());
    // Past the first moment (40 s), before the second (50 s), polls with nothing changed.
    advance(33s);
    EXPECT_THAT(liveNumbers(), IsEmpty()) << "shown before its moment";
    advance(9s);
    EXPECT_EQ(liveNumbers(), QStringList{"7"}) << "not shown at its moment, " << clock().toStdString();

    // Asked again later: hidden once more until its new moment.
    const QString again = clock();
    receive({request(4, again, "10")});
    EXPECT_THAT(liveNumbers(), IsEmpty());
    advance(36s);
    EXPECT_THAT(liveNumbers(), IsEmpty());
    advance(6s);
    EXPECT_EQ(liveNumbers(), QStringList{"7"}) << "not shown at its second moment";

    // Moved to a group that shares it with nobody, then back: its moment is already past.
    receive({request(5, again, "10", "8009")});
    EXPECT_THAT(liveNumbers(), IsEmpty());
    receive({request(6, again, "10")});
    EXPECT_EQ(liveNumbers(), QStringList{"7"});
}
