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

TEST(SpaceMapCrumb, TheActiveCrumbIsWrittenInBrandBlueInBothAppearances)
{
    Style::loadFonts();
    for (const QPalette &palette : {Palette::light(), Palette::dark()}) {
        SCOPED_TRACE(Palette::isDark(palette) ? "dark" : "light");
        CrumbButton crumb(QStringLiteral("Documents"), {}, true);
        crumb.setPalette(palette);
        crumb.resize(crumb.sizeHint());
        QImage image(crumb.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Palette::windowBackground(palette));
        crumb.render(&image);
        // The cores of the letters are the text colour itself; nothing on the crumb is cyan.
        EXPECT_LT(nearest(image, Tokens::brandBlue), 12);
        EXPECT_GT(nearest(image, Tokens::brandCyan), 60);
    }
}
