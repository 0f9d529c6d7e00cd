// An item of several locations frees what they hold together: a file hard-linked into two of its
// locations counts once, as measuring the folder that holds them all counts it.

#include "core/model/Preferences.h"
#include "core/scan/CacheScan.h"
#include "core/scan/LargeFileScan.h"
#include "core/scan/Size.h"
#include "core/scan/SystemJunkScan.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/PlacesTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SeveralLocationsTest : public PlacesTest {};

// `original` written with `bytes` bytes, then linked at `link` too.
void writeLinked(const FixtureHome &home, const char *original, const char *link, std::int64_t bytes)
{
    const fs::path file = home.writeFile(original, bytes);
    fs::create_directories((home / link).parent_path());
    fs::create_hard_link(file, home / link);
}

std::vector<CleanupItem> everyFind()
{
    std::vector<CleanupItem> items = Scanner::scanCaches();
    for (CleanupItem &item : Scanner::scanSystemJunk({ApplicationIndex(std::vector<fs::path>{}), {}}))
        items.push_back(std::move(item));
    for (CleanupItem &item : Scanner::scanLargeFiles())
        items.push_back(std::move(item));
    return items;
}

} // namespace

TEST_F(SeveralLocationsTest, AFileLinkedIntoTwoLocationsOfAnItemCountsOnce)
{
    struct Case {
        const char *name;
        std::function<void(const FixtureHome &)> make;
        const char *id;
        const char *holder; // the folder that holds the item's locations and nothing else
    };
    const Case cases[] = {
        {"npm's download cache and its npx cache",
         [](const FixtureHome &home) {
             writeLinked(home, ".npm/_cacache/content-v2/sha512/ab/blob", ".npm/_npx/1a2b/node_modules/tool/blob",
                         3'000'000);
             home.writeFile(".npm/_logs/debug.log", 100'000);
         },
         "cache:npm-cache", ".npm"},
        {"two Trash entries sharing a file",
         [](const FixtureHome &home) {
             writeLinked(home, ".local/share/Trash/files/disk.iso", ".local/share/Trash/files/disk (copy).iso",
                         3'000'000);
             home.writeText(".local/share/Trash/info/disk.iso.trashinfo", "[Trash Info]\nPath=/x/disk.iso\n");
         },
         "sys:trash", ".local/share/Trash"},
        {"two small application caches sharing a file",
         [](const FixtureHome &home) {
             writeLinked(home, ".cache/viewer/blob", ".cache/viewer-helper/blob", 6'000'000);
             home.writeFile(".cache/player/blob", 1'000'000);
         },
         "appcache:other", ".cache"},
        {"two old downloads that are one file",
         [](const FixtureHome &home) {
             writeLinked(home, "Downloads/archive.tar", "Downloads/archive (1).tar", 11'000'000);
             ageBy(home / "Downloads/archive.tar", 120);
         },
         "old-downloads", "Downloads"},
    };
    for (const Case &c : cases) {
        FixtureHome home;
        c.make(home);
        const std::vector<CleanupItem> items = everyFind();
        const CleanupItem *item = itemWithId(items, c.id);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->size, Scanner::size(home / c.holder)) << c.name;
    }
}

TEST(SizeTogether, LocationsMeasuredAloneAddUpAsOneTree)
{
    FixtureHome home;
    writeLinked(home, "a/shared", "b/shared", 300'000);
    writeLinked(home, "a/own", "a/own-again", 200'000);
    home.writeFile("b/plain", 50'000);
    const fs::path lone = home.writeFile("lone", 70'000);
    fs::create_hard_link(lone, home / "a/lone");

    // Each alone counts each of its files once; together a file shared between them counts once.
    const Scanner::MeasuredTree a = Scanner::measure(home / "a");
    const Scanner::MeasuredTree b = Scanner::measure(home / "b");
    EXPECT_EQ(a.bytes, Scanner::size(home / "a"));
    EXPECT_EQ(b.bytes, Scanner::size(home / "b"));
    const std::int64_t shared = allocatedBytes(home / "a/shared");
    EXPECT_EQ(Scanner::sizeTogether({a, b}), a.bytes + b.bytes - shared);
    EXPECT_EQ(Scanner::size(std::vector<fs::path>{home / "a", home / "b"}), a.bytes + b.bytes - shared);
    // A location that is one file with another name counts once beside the folder holding that name.
    EXPECT_EQ(Scanner::size(std::vector<fs::path>{home / "a", lone}), a.bytes);
}
