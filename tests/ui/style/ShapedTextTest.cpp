/*
 * Checks a line of text shaped once against Qt's own measuring and drawing of the same text, pixel
 * for pixel, and checks that an empty line has no width and leaves the page untouched. The images
 * compared start as equal white canvases, so a difference comes from the text alone.
 */
#include "ui/style/ShapedText.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QImage canvas(qreal dpr)
{
    QImage image(int(400 * dpr), int(40 * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    return image;
}

} // namespace

// A line shaped once draws what QPainter::drawText draws, at either pixel ratio and however
// often it is drawn, and is as wide as the font measures it.
TEST(ShapedText, DrawsAndMeasuresAsDrawTextDoes)
{
    struct Case {
        const char *what;
        QString text;
        QFont font;
        qreal dpr;
    };
    const Case cases[] = {
        {"a title", QStringLiteral("IMG_10041.jpg"), Type::font(TextStyle::headline), 1},
        {"a path at 2x", QStringLiteral("~/Pictures/Trips/Summer 2005/IMG_10005.jpg, ~/Downloads"),
         Type::font(TextStyle::caption), 2},
        {"a figure with a thin space", QStringLiteral("12.4\u2009GB free"), Type::system(34, Weight::bold), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ShapedText shaped(c.text, c.font);
        EXPECT_NEAR(shaped.width(), QFontMetricsF(c.font).horizontalAdvance(c.text), 0.01);
        EXPECT_NEAR(shaped.ascent(), QFontMetricsF(c.font).ascent(), 0.01);

        QImage expected = canvas(c.dpr);
        {
            QPainter painter(&expected);
            painter.setFont(c.font);
            painter.setPen(QColor(30, 30, 30));
            // drawText takes the baseline while ShapedText::draw below is given the top of the
            // line, so the ascent is added here to bring both to the same place.
            painter.drawText(QPointF(6, 4 + QFontMetricsF(c.font).ascent()), c.text);
        }
        // The same object draws twice on fresh canvases, so a first drawing that changed something
        // the second relies on would show.
        for (int round = 0; round < 2; ++round) {
            QImage drawn = canvas(c.dpr);
            {
                QPainter painter(&drawn);
                painter.setPen(QColor(30, 30, 30));
                shaped.draw(painter, QPointF(6, 4));
            }
            EXPECT_EQ(drawn, expected) << "drawing " << round + 1;
        }
    }
}

TEST(ShapedText, AnEmptyLineMeasuresNothingAndDrawsNothing)
{
    const ShapedText empty(QString(), Type::font(TextStyle::body));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.width(), 0);
    QImage drawn = canvas(1);
    // The copy shares its pixels with drawn until painting detaches drawn, so blank keeps the
    // plain white page.
    const QImage blank = drawn;
    {
        QPainter painter(&drawn);
        empty.draw(painter, QPointF(6, 4));
    }
    EXPECT_EQ(drawn, blank);
}
