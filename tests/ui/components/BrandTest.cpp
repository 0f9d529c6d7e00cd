/*
 * Checks the brand mark by sampling pixels of its drawing, and the header's update badge by
 * telling an update manager of a new version. The badge must show with or without a configured
 * feed, but a click on it may reach the updater only with one.
 */
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "support/LoopWait.h"
#include "ui/components/BrandMark.h"
#include "ui/components/UpdateBadge.h"
#include "ui/style/Style.h"
#include "ui/window/BrandHeader.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Does no updating: it counts the requested checks and gives fixed answers to the rest.
class CountingUpdater : public Updater {
public:
    void start() override {}
    void checkForUpdates() override { ++checks; }
    void checkForUpdateInformation() override {}
    bool canCheckForUpdates() const override { return false; }
    bool sessionInProgress() const override { return false; }
    QDateTime lastUpdateCheckDate() const override { return {}; }
    int checks = 0;
};

// Bounds on each channel rather than one exact colour, so shades along the stroke pass. A
// transparent pixel has red 0 and fails.
bool isReddish(QColor c)
{
    return c.red() > 200 && c.green() < 110 && c.blue() < 110;
}

} // namespace

TEST(BrandMark, TheMagnetAndGlyphsSitWhereTheDesignPutsThem)
{
    QImage image(740, 740, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.drawPixmap(0, 0, BrandMark::pixmap(740, 1));
    }
    // The left leg of the stroke covers x 123..253 at mid height; nothing red left of it.
    EXPECT_TRUE(isReddish(image.pixelColor(126, 300)));
    // The right leg mirrors the left in the 740 wide image: 740 - 126 = 614 is inside the stroke
    // and 740 - 119 = 621 is outside.
    EXPECT_TRUE(isReddish(image.pixelColor(250, 300)));
    EXPECT_EQ(image.pixelColor(119, 300).alpha(), 0);
    EXPECT_TRUE(isReddish(image.pixelColor(614, 300)));
    EXPECT_EQ(image.pixelColor(621, 300).alpha(), 0);
    // Over the top of the arc, and just above it.
    EXPECT_TRUE(isReddish(image.pixelColor(370, 26)));
    EXPECT_EQ(image.pixelColor(370, 19).alpha(), 0);
    // Grey tips end at y 490; the first glyph's blue at its centre's left part.
    EXPECT_EQ(image.pixelColor(188, 485).rgb(), QColor(0xA3, 0xB1, 0xC2).rgb());
    const QColor glyph = image.pixelColor(170, 630);
    EXPECT_EQ(glyph.rgb(), QColor(0x38, 0xBD, 0xF8).rgb());
}

TEST(BrandHeader, TheBadgeShowsWhileAnUpdateIsKnownAndStartsTheCheckOnlyWhenUpdatesAreOn)
{
    Style::loadFonts();
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
    for (bool configured : {false, true}) {
        Deployment deployment;
        deployment.feedURL = configured ? "https://updates.example/feed.json" : "";
        deployment.publicKey = configured ? "key" : "";
        auto updater = std::make_unique<CountingUpdater>();
        // Taken before the move. The manager owns the updater from then on, so this pointer is
        // good only while `updates` lives.
        CountingUpdater *counter = updater.get();
        UpdateManager updates(deployment, std::move(updater), std::chrono::hours(1));
        BrandHeader header(updates);
        header.show();
        EXPECT_FALSE(header.badge()->isVisible());

        UpdateItem item;
        item.displayVersion = "2.1";
        updates.didFindValidUpdate(item);
        // The badge may appear only after the event loop has run, so this waits instead of
        // checking at once.
        ASSERT_TRUE(LoopWait::until([&] { return header.badge()->isVisible(); }));
        EXPECT_EQ(header.badge()->text(), "Update to 2.1");
        EXPECT_EQ(header.badge()->toolTip(), "A new version of Sorvane is available");
        QTest::mouseClick(header.badge(), Qt::LeftButton);
        EXPECT_EQ(counter->checks, configured ? 1 : 0);
    }
}
