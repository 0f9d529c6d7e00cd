#include "ui/logic/components/Contrast.h"
#include "ui/spacemap/CrumbButton.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/style/Tokens.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {

double distance(const QColor &a, const QColor &b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// The smallest distance of any pixel of `image` to `colour`.
double nearest(const QImage &image, const QColor &colour)
{
    double best = 1e9;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            best = std::min(best, distance(image.pixelColor(x, y), colour));
    }
    return best;
}

} // namespace

TEST(SpaceMapCrumb, TheActiveCrumbIsWrittenInABrandBlueThatReadsOnItsCapsuleInBothAppearances)
{
    Style::loadFonts();
    const auto rgb = [](const QColor &c) {
        return Contrast::Rgb{double(c.red()), double(c.green()), double(c.blue())};
    };
    for (const QPalette &palette : {Palette::light(), Palette::dark()}) {
        const bool dark = Palette::isDark(palette);
        SCOPED_TRACE(dark ? "dark" : "light");
        // Light keeps the brand blue; dark takes its lighter tint.
        const QColor text = dark ? Tokens::brandBlueOnDark : Tokens::brandBlue;
        CrumbButton crumb(QStringLiteral("Documents"), {}, true);
        crumb.setPalette(palette);
        crumb.resize(crumb.sizeHint());
        QImage image(crumb.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Palette::windowBackground(palette));
        crumb.render(&image);
        // The cores of the letters are the text colour itself; nothing on the crumb is cyan.
        EXPECT_LT(nearest(image, text), 12);
        if (!dark)
            EXPECT_GT(nearest(image, Tokens::brandCyan), 60);

        // Against the capsule as it is seen (the cyan tint laid over the page), at least 4.5:1.
        const QColor capsuleSeen = image.pixelColor(crumb.width() / 2, 1);
        const Contrast::Rgb capsule =
            Contrast::over(rgb(Tokens::brandCyan), Tokens::crumbFillOpacity, rgb(Palette::windowBackground(palette)));
        EXPECT_NEAR(capsule.red, capsuleSeen.red(), 2);
        EXPECT_NEAR(capsule.blue, capsuleSeen.blue(), 2);
        EXPECT_GE(Contrast::ratio(rgb(text), capsule), 4.5);
    }
}
