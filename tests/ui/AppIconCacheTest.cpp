#include "ui/spacemap/AppIconCache.h"
#include "support/AppBundles.h"
#include "support/FixtureHome.h"

#include <QImageWriter>
#include <gtest/gtest.h>

TEST(AppIconCache, ReadsTheBundlesIconOnceAndFallsBackToAGenericIcon)
{
    FixtureHome home;
    const auto withIcon = makeAppBundle(home / "Applications/Paint.app", {{"CFBundleIconFile", "Paint"}}, 10);
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    std::filesystem::create_directories(withIcon / "Contents/Resources");
    QImageWriter writer(QString::fromStdString((withIcon / "Contents/Resources/Paint.icns").native()), "icns");
    ASSERT_TRUE(writer.write(red)) << writer.errorString().toStdString();
    const auto without = makeAppBundle(home / "Applications/Plain.app", {{"CFBundleName", "Plain"}}, 10);

    const int before = AppIconCache::reads();
    const QImage icon = AppIconCache::icon(withIcon);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixelColor(32, 32), QColor(Qt::red));
    const QImage generic = AppIconCache::icon(without);
    EXPECT_FALSE(generic.isNull());
    EXPECT_EQ(AppIconCache::reads(), before + 2);

    // Drawn again and again, each bundle is read only the first time.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(AppIconCache::icon(withIcon), icon);
        EXPECT_EQ(AppIconCache::icon(without), generic);
    }
    EXPECT_EQ(AppIconCache::reads(), before + 2);
}
