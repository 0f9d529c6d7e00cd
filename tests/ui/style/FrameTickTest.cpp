// Work asked of the animation clock runs once, no sooner than asked, and in the same turn of the
// event loop as an animation's frame, so that both are painted together.
#include "ui/style/FrameTick.h"
#include "support/LoopWait.h"

#include <QElapsedTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

TEST(FrameTick, RunsOnceNoSoonerThanAskedAndInAFrameOfTheAnimations)
{
    LoopWait::EventCount events;
    QCoreApplication::instance()->installEventFilter(&events);
    QVariantAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    animation.setDuration(60'000);
    std::vector<int> frames; // the event of each of the animation's frames
    QObject::connect(&animation, &QVariantAnimation::valueChanged, [&] { frames.push_back(events.count); });
    animation.start();

    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    qint64 ranAfter = -1;
    int ranIn = -1;
    FrameTick tick([&] {
        ++runs;
        ranAfter = clock.elapsed();
        ranIn = events.count;
    });
    tick.request(40);
    tick.request(0); // asked already: the first request stands
    EXPECT_TRUE(tick.pending());
    EXPECT_EQ(runs, 0) << "never inside the request";
    ASSERT_TRUE(LoopWait::until([&] { return runs > 0; }));
    QCoreApplication::instance()->removeEventFilter(&events);

    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(tick.pending()) << "asked once, it runs once";
    EXPECT_GE(ranAfter, 40);
    EXPECT_NE(std::find(frames.begin(), frames.end(), ranIn), frames.end()) << "ran outside the animation's frames";

    // Cancelled, it is no longer waiting to run.
    tick.request(30);
    tick.cancel();
    EXPECT_FALSE(tick.pending());
}
