#include "ui/services/AppIconCache.h"
#include "support/AppBundleIcon.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "ui/services/AppIconNotifier.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

TEST(AppIconCache, ReadsEachBundleOnceOnAWorkerAndFallsBackToAGenericIcon)
{
    FixtureHome home;
    const auto withIcon = makeAppBundleWithIcon(home / "Applications/Paint.app", Qt::red);
    const auto without = makeAppBundle(home / "Applications/Plain.app", {{"CFBundleName", "Plain"}}, 10);
    QSignalSpy announced(&AppIconCache::notifier(), &AppIconNotifier::iconRead);

    // The first look starts the reads and draws nothing yet; asking again meanwhile starts no
    // second read.
    const int before = AppIconCache::reads();
    EXPECT_TRUE(AppIconCache::find(withIcon).isNull());
    EXPECT_TRUE(AppIconCache::find(without).isNull());
    EXPECT_TRUE(AppIconCache::find(withIcon).isNull());
    EXPECT_EQ(AppIconCache::reads(), before + 2);

    // Each arrives on the main thread, announced by its path.
    ASSERT_TRUE(LoopWait::until([&] { return announced.count() == 2; }));
    std::set<std::string> paths;
    for (const auto &arguments : announced)
        paths.insert(arguments.at(0).toByteArray().toStdString());
    EXPECT_EQ(paths, (std::set<std::string>{withIcon.native(), without.native()}));

    const QImage icon = AppIconCache::find(withIcon);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixelColor(32, 32), QColor(Qt::red));
    const QImage generic = AppIconCache::find(without);
    EXPECT_FALSE(generic.isNull());

    // Drawn again and again, each bundle is read only the first time.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(AppIconCache::find(withIcon), icon);
        EXPECT_EQ(AppIconCache::find(without), generic);
    }
    EXPECT_EQ(AppIconCache::reads(), before + 2);
    LoopWait::pause(20);
    EXPECT_EQ(announced.count(), 2);
}
