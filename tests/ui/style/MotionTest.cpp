#include "ui/style/Motion.h"

#include <QVariantAnimation>
#include <gtest/gtest.h>

TEST(Motion, OffMakesAnAnimationArriveAtItsEndBeforeStartReturns)
{
    Motion::setEnabled(false);
    QVariantAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(10.0);
    double last = -1;
    int finished = 0;
    QObject::connect(&animation, &QVariantAnimation::valueChanged, [&](const QVariant &v) { last = v.toDouble(); });
    QObject::connect(&animation, &QVariantAnimation::finished, [&] { ++finished; });
    Motion::start(&animation, 250);
    EXPECT_EQ(animation.state(), QAbstractAnimation::Stopped);
    EXPECT_DOUBLE_EQ(last, 10.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Motion::duration(250), 0);

    // Run again, it arrives at the same end: that still reaches the listeners.
    last = -1;
    Motion::start(&animation, 250);
    EXPECT_DOUBLE_EQ(last, 10.0);
    EXPECT_EQ(finished, 2);

    Motion::setEnabled(true);
    Motion::start(&animation, 250);
    EXPECT_EQ(animation.state(), QAbstractAnimation::Running);
    EXPECT_EQ(Motion::duration(250), 250);
    animation.stop();
}
