/*
 * Draws one cached picture through a run of sizes, pixel ratios and keys, and counts how often the
 * paint callback runs. The steps share one cache and each is judged against the step before it, so
 * their order is part of the test.
 */
#include "ui/style/PaintCache.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// The picture is painted again when the size, the pixel ratio or the key changes, and only then;
// what is copied is what was painted.
TEST(PaintCache, PaintsAgainOnlyWhenWhatItShowsChanges)
{
    struct Step {
        const char *what;
        QSize size;
        qreal dpr;
        qint64 key;
        bool paints;
    };
    const Step steps[] = {
        {"the first draw", {40, 20}, 1, 7, true},        {"the same again", {40, 20}, 1, 7, false},
        {"another size", {50, 20}, 1, 7, true},          {"another pixel ratio", {50, 20}, 2, 7, true},
        {"the same at 2x again", {50, 20}, 2, 7, false}, {"another key", {50, 20}, 2, 8, true},
    };
    PaintCache cache;
    int painted = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // A fresh white target of size times ratio, 100 by 40 for 50 by 20 at 2x, so the blue
        // expected in its last pixel has to come from this step's draw, painted or copied.
        QImage target(step.size * step.dpr, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(step.dpr);
        target.fill(Qt::white);
        const int before = painted;
        {
            QPainter painter(&target);
            cache.draw(painter, step.size, step.key, [&](QPainter &into) {
                ++painted;
                into.fillRect(QRect(QPoint(0, 0), step.size), QColor(20, 120, 200));
            });
        }
        EXPECT_EQ(painted - before, step.paints ? 1 : 0);
        EXPECT_EQ(target.pixelColor(target.width() - 1, target.height() - 1), QColor(20, 120, 200));
    }
}
