/*
 * Renders single widgets into images and compares sampled pixels and sizes with the palette,
 * tokens and font metrics they should follow. The render helper paints on the window's background
 * colour, so a pixel the widget leaves alone can be told from one it draws. Tests that measure
 * text load the embedded fonts first, since the metrics depend on them.
 */
#include "ui/components/Card.h"
#include "ui/components/GradientButton.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/SizeBar.h"
#include "ui/components/Tag.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QImage render(QWidget &widget, const QPalette &palette)
{
    widget.setPalette(palette);
    // Qt sets this attribute on an explicit resize, so a size chosen by the test is kept and other
    // widgets get their size hint.
    if (!widget.testAttribute(Qt::WA_Resized))
        widget.resize(widget.sizeHint());
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Palette::windowBackground(palette));
    // Leaving out DrawWindowBackground keeps Qt from painting the widget's own background over the
    // fill, so rounded corners show the colour set above.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

TEST(Style, TheApplicationFontIsTheEmbeddedInter)
{
    ASSERT_TRUE(Style::loadFonts());
    // QFontInfo names the font really matched, so a silent fall back to another family fails here.
    EXPECT_EQ(QFontInfo(Type::font(TextStyle::body)).family(), "Inter");
    EXPECT_EQ(Type::font(TextStyle::headline).weight(), QFont::DemiBold);
    EXPECT_LT(Type::pixelSize(TextStyle::caption2), Type::pixelSize(TextStyle::body));
    EXPECT_LT(Type::pixelSize(TextStyle::body), Type::pixelSize(TextStyle::largeTitle));
    // Paths are monospaced at the size of the style they are set in.
    const QFont path = Type::monospaced(TextStyle::caption);
    EXPECT_EQ(QFontInfo(path).family(), "DejaVu Sans Mono");
    EXPECT_EQ(path.pixelSize(), Type::font(TextStyle::caption).pixelSize());
}

TEST(Components, TagPaddingIsTheSameWithAndWithoutASymbol)
{
    Style::loadFonts();
    const QSize plain = Tag::sizeFor("Safe", false);
    const QSize withIcon = Tag::sizeFor("Safe", true);
    EXPECT_EQ(plain.height(), withIcon.height());
    EXPECT_GT(withIcon.width(), plain.width());
    const QFontMetricsF metrics(Type::font(TextStyle::caption2, Weight::semibold));
    // The text's width is rounded up before the 14 for both sides is added: 25.3 would give 26 +
    // 14 = 40.
    EXPECT_EQ(plain.width(), std::ceil(metrics.horizontalAdvance("Safe")) + 14);
}

TEST(Components, NeutralCardsDifferFromTheWindowInBothAppearances)
{
    for (const QPalette &palette : {Palette::light(), Palette::dark()}) {
        Card card;
        card.resize(120, 80);
        const QImage image = render(card, palette);
        EXPECT_NE(image.pixelColor(60, 40).rgb(), Palette::windowBackground(palette).rgb());
        EXPECT_EQ(image.pixelColor(60, 40).rgb(), Palette::controlBackground(palette).rgb());
        // The rounded corner leaves the window showing.
        EXPECT_EQ(image.pixelColor(0, 0).rgb(), Palette::windowBackground(palette).rgb());
    }
}

TEST(Components, SizeBarDrawsNoFillForNaNAndAFullFillAboveOne)
{
    const QColor red(255, 0, 0);
    const Tokens::Gradient solid{red, red};
    // NaN is false in every ordered comparison, so a range check written with < or > can let it
    // through; it needs its own case.
    for (double fraction : {std::numeric_limits<double>::quiet_NaN(), -1.0, 0.0}) {
        SizeBar bar(fraction, solid, 6);
        bar.resize(200, 6);
        const QImage image = render(bar, Palette::light());
        EXPECT_NE(image.pixelColor(3, 3).rgb(), red.rgb()) << fraction;
    }
    // 1.7 must be held to 1: the fill reaches x 196 of 200 but the bar grows no wider.
    SizeBar full(1.7, solid, 6);
    full.resize(200, 6);
    const QImage image = render(full, Palette::light());
    EXPECT_EQ(image.pixelColor(100, 3).rgb(), red.rgb());
    EXPECT_EQ(image.pixelColor(196, 3).rgb(), red.rgb());
}

TEST(Components, GradientButtonClicksOnlyOnItsCapsuleAndKeepsItsLookWhenDisabled)
{
    Style::loadFonts();
    GradientButton button("Clean");
    button.resize(button.sizeHint());
    // The widget is the capsule: as tall as the text and its padding, no room for a shadow.
    EXPECT_EQ(button.capsuleRect(), QRectF(button.rect()));
    // The text height is rounded up first, then the vertical padding is added once above and once
    // below.
    EXPECT_EQ(button.height(), int(std::ceil(QFontMetricsF(button.font()).height())) + 2 * Tokens::buttonPaddingV);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    // The corner lies outside the capsule's round end.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks, 0);
    // Shows that the click at the corner was refused for its place, not because the button ignores
    // clicks.
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    EXPECT_EQ(clicks, 1);
    // A disabled button draws the same gradient.
    const QImage enabled = render(button, Palette::light());
    button.setEnabled(false);
    // QImage compares size and pixels, so any dimming of the disabled button fails.
    EXPECT_EQ(render(button, Palette::light()), enabled);
}

TEST(Components, AGradientIconIsItsTileAndItsShadowFallsAroundIt)
{
    QWidget frame;
    frame.resize(80, 80);
    // The frame is the parent and deletes the icon; being on the stack, it does so when the test
    // ends.
    auto *icon = new GradientIcon("gearshape.fill", Tokens::grey, 22, &frame);
    EXPECT_EQ(icon->sizeHint(), QSize(22, 22));
    // Centred, as (80 - 22) / 2 = 29. The tile covers 29 to 50 both ways, so y 52 is just below
    // it, while y 75 and x 5 are well clear.
    icon->setGeometry(29, 29, 22, 22);
    const QImage image = render(frame, Palette::light());
    const QRgb background = Palette::windowBackground(Palette::light()).rgb();
    // The tile's middle, the shadow just under the tile, and nothing far from it.
    EXPECT_NE(image.pixel(40, 40), background);
    EXPECT_NE(image.pixel(40, 52), background);
    EXPECT_EQ(image.pixel(40, 75), background);
    EXPECT_EQ(image.pixel(5, 40), background);
}
