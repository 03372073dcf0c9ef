/*
 * Checks repeating and single-shot timers, first under a clock that the test moves by hand, then
 * under the real event loop.
 */
#include "platform/Clock.h"

#include "support/Printers.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using platform::Timer;

TEST(ManualClock, FiresTimersInOrderAtTheirOwnTimes)
{
    platform::ManualClock clock({QDate(2026, 3, 2), QTime(12, 0)});
    QStringList ticks;
    Timer poll(1s);
    Timer once(1500ms, Timer::Mode::SingleShot);
    QObject::connect(&poll, &Timer::timeout, [&] { ticks << platform::now().toString("'poll' ss.zzz"); });
    QObject::connect(&once, &Timer::timeout, [&] { ticks << platform::now().toString("'once' ss.zzz"); });
    poll.start();
    once.start();

    // One step covers five due times at most a slot sees its own: now() reads 1.5 s in the slot of
    // the single shot, not the 3.2 s at which the step ends.
    clock.advance(3200ms);

    EXPECT_THAT(ticks, testing::ElementsAre("poll 01.000", "once 01.500", "poll 02.000", "poll 03.000"));
    EXPECT_EQ(platform::now(), QDateTime(QDate(2026, 3, 2), QTime(12, 0, 3, 200)));
    EXPECT_FALSE(once.isActive());
}

TEST(Timer, FollowsTheEventLoopWithoutAManualClock)
{
    Timer timer(1ms);
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.start();

    EXPECT_TRUE(ticks.wait());
    // A second timeout shows that the timer repeats by default.
    EXPECT_TRUE(ticks.wait());
}
