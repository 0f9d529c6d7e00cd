/*
 * Checks the texts and numbers above the Space Map: the breadcrumb trail, the title and subtitle
 * of a level, its status line, and the banner shown during a scan. A level is given by its path,
 * and having none means the top level, where the machine's own details are used instead. Crumbs
 * and path work as a pair, as each crumb carries the length to which the path is cut when it is
 * chosen.
 */
#include "support/FixtureHome.h"
#include "ui/logic/spacemap/Crumbs.h"
#include "ui/logic/spacemap/HeaderText.h"
#include "ui/logic/spacemap/ScanBannerText.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using HeaderText::Status;

TEST(SpaceMapHeader, CrumbsStartAtMacAndCutThePathBack)
{
    // An empty path is the top level, which still has one crumb, so the trail is never empty.
    const std::vector<fs::path> top;
    const std::vector<Crumbs::Crumb> atTop = Crumbs::crumbs(top);
    ASSERT_EQ(atTop.size(), 1u);
    EXPECT_EQ(atTop[0], (Crumbs::Crumb{"Computer", "desktopcomputer", true, 0}));

    const std::vector<fs::path> path = {"/home/ann", "/home/ann/Projects"};
    // The trail has one crumb more than the path: two folders give three crumbs, which keep 0, 1
    // and 2 path entries. Only the last is active.
    const std::vector<Crumbs::Crumb> crumbs = Crumbs::crumbs(path);
    ASSERT_EQ(crumbs.size(), 3u);
    EXPECT_EQ(crumbs[0], (Crumbs::Crumb{"Computer", "desktopcomputer", false, 0}));
    EXPECT_EQ(crumbs[1], (Crumbs::Crumb{"ann", "", false, 1}));
    EXPECT_EQ(crumbs[2], (Crumbs::Crumb{"Projects", "", true, 2}));

    // Going back keeps that many entries from the front: 1 leaves the home folder, and 0 empties
    // the path, which leads to the top level.
    EXPECT_EQ(Crumbs::cut(path, crumbs[1].keep), (std::vector<fs::path>{"/home/ann"}));
    EXPECT_TRUE(Crumbs::cut(path, crumbs[0].keep).empty());
    EXPECT_EQ(Crumbs::cut(path, crumbs[2].keep), path); // the active crumb changes nothing
    EXPECT_EQ(Crumbs::folderTitle("/"), "/");
}

TEST(SpaceMapHeader, TitleAndSubtitleByLevel)
{
    FixtureHome home;
    MacInfo info;
    info.computerName = "studio";
    info.modelName = "ThinkStation";
    info.chip = "AMD Ryzen 9";
    info.volumeName = "root";
    info.osVersion = "Debian GNU/Linux 12 (bookworm)";

    // Without machine details the header uses general wording, so it has something to show before
    // they arrive.
    EXPECT_EQ(HeaderText::title(std::nullopt, std::nullopt), "Your Computer");
    EXPECT_EQ(HeaderText::subtitle(std::nullopt, std::nullopt),
              "Everything on your disk, biggest first. Click a folder to look inside.");
    EXPECT_EQ(HeaderText::title(std::nullopt, info), "studio");
    EXPECT_EQ(HeaderText::subtitle(std::nullopt, info),
              "ThinkStation · AMD Ryzen 9 · root · Debian GNU/Linux 12 (bookworm)");
    // An empty part goes together with its separator, so no doubled dot is left behind.
    info.chip.clear();
    EXPECT_EQ(HeaderText::subtitle(std::nullopt, info), "ThinkStation · root · Debian GNU/Linux 12 (bookworm)");
    // The general title is for absent details only; details that are there with an empty name give
    // an empty title.
    info.computerName.clear();
    EXPECT_EQ(HeaderText::title(std::nullopt, info), "");
    info = MacInfo();
    info.modelName.clear();
    info.volumeName.clear();
    EXPECT_EQ(HeaderText::subtitle(std::nullopt, info), "");

    // With a folder given, the machine details are passed along but no longer affect the title or
    // the subtitle.
    const fs::path projects = home / "Projects";
    EXPECT_EQ(HeaderText::title(projects, info), "Projects");
    // The title drops the ".app" ending.
    EXPECT_EQ(HeaderText::title(home / "Tools/Editor.app", info), "Editor");
    EXPECT_EQ(HeaderText::subtitle(projects, info), "~/Projects");
    EXPECT_EQ(HeaderText::subtitle(home.path(), info), "~");
    EXPECT_EQ(HeaderText::subtitle(fs::path("/usr/local/lib"), info), "/usr/local/lib");
    // A folder beside home whose name starts like it keeps its whole path.
    const fs::path beside = home.path().native() + "2/Music";
    EXPECT_EQ(HeaderText::subtitle(beside, info).toStdString(), beside.native());
}

TEST(SpaceMapHeader, StatusIsMeasuringThenUpdatingThenTheSummary)
{
    struct Case {
        int pending;
        int count;
        bool updating;
        bool atTop;
        Status status;
    };
    const std::int64_t total = 994'662'584'320;
    // The order of precedence is pending, updating, summary: the first row is updating as well,
    // yet reads as measuring. Its progress counts finished entries, 12 - 3 = 9 of 12, while the
    // other states carry a neutral 0 of 1. The total is used only at the top level; inside a
    // folder the summary gives the number of entries.
    const Case cases[] = {
        {3, 12, true, true, {Status::Kind::measuring, "measuring 3 of 12", 9, 12, ""}},
        {0,
         12,
         true,
         false,
         {Status::Kind::updating, "Updating sizes…", 0, 1,
          "Showing the sizes from last time while Sorvane measures again."}},
        {0, 12, false, true, {Status::Kind::summary, "used of 994.66 GB", 0, 1, ""}},
        {0, 0, false, false, {Status::Kind::summary, "0 items in this folder", 0, 1, ""}},
        {0, 1, false, false, {Status::Kind::summary, "1 items in this folder", 0, 1, ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HeaderText::status(c.pending, c.count, c.updating, c.atTop, total), c.status) << c.pending;
}

TEST(SpaceMapHeader, BannerFillIsAtLeastEightPointsAndNotClamped)
{
    struct Case {
        int done;
        int total;
        double width;
        double fill;
    };
    // The fill is width * done / total with a floor of 8: 300 * 5 / 10 = 150, while 10 * 1 / 100 =
    // 0.1 becomes 8, and 300 * 12 / 10 = 360 is left wider than the bar. A total of zero gives the
    // floor, without a division.
    const Case cases[] = {
        {0, 0, 300, 8},                      // nothing to measure
        {1, 1, 300, 300},                    // all done
        {5, 10, 300, 150},  {1, 100, 10, 8}, // a very narrow bar
        {12, 10, 300, 360},                  // past the end: the capsule clip cuts it
        {0, 40, 300, 8},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ScanBannerText::progressFillWidth(c.done, c.total, c.width), c.fill)
            << c.done << "/" << c.total;

    EXPECT_EQ(ScanBannerText::counter(12, 40), "12 of 40 folders");
    EXPECT_EQ(ScanBannerText::counter(0, 0), "0 of 0 folders");
    EXPECT_EQ(ScanBannerText::title(false), "Measuring your disk");
    EXPECT_EQ(ScanBannerText::subtitle(false), "· sizes fill in as each folder finishes");
    EXPECT_EQ(ScanBannerText::title(true), "Refreshing sizes");
    EXPECT_EQ(ScanBannerText::subtitle(true), "· showing your last scan in the meantime");
}
