/*
 * Writes iCloud folder trees into a fixture home, runs the iCloud scan on them and checks which
 * entries become cleanup items and what each item carries. The scan takes no path, so the fixture
 * has to exist before the scan is called. Sizes lie on both sides of 20,000,000 bytes, and the
 * last test separates a file's nominal length from the space it takes on disk.
 */
#include "core/scan/ICloudScan.h"
#include "core/scan/Size.h"
#include "platform/ByteFormat.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Lookup by title keeps the checks independent of the scan's order. The map also sorts the titles,
// and emplace keeps the first item if a title repeats.
std::map<std::string, CleanupItem> byTitle(const std::vector<CleanupItem> &items)
{
    std::map<std::string, CleanupItem> result;
    for (const auto &item : items)
        result.emplace(item.title, item);
    return result;
}
} // namespace

TEST(ICloudScan, NoCloudFolderFindsNothing)
{
    FixtureHome home;
    EXPECT_TRUE(Scanner::scanICloud().empty());
    // An iCloud folder that exists but is empty must give the same result as none.
    home.mkdir("Library/Mobile Documents");
    EXPECT_TRUE(Scanner::scanICloud().empty());
}

TEST(ICloudScan, DriveEntriesAndContainers)
{
    FixtureHome home;
    const std::string root = "Library/Mobile Documents/";
    home.writeFile(root + "com~apple~CloudDocs/Projects/big.bin", 21'000'000);
    home.writeFile(root + "com~apple~CloudDocs/Small/a.bin", 19'000'000);
    // Large enough to be offered, so only its hidden name can keep it out. The hidden container
    // below is still expected.
    home.writeFile(root + "com~apple~CloudDocs/.Trash/big.bin", 30'000'000);
    home.writeFile(root + "com~apple~CloudDocs/Movie.mov", 25'000'000);
    home.writeFile(root + "iCloud~com~example~Notes/Documents/notes.db", 30'000'000);
    home.writeFile(root + ".iCloud~com~example~Hidden/data", 30'000'000);
    home.writeFile(root + "57T9237FN3~net~whatsapp~WhatsApp/backup", 30'000'000);
    // Ends in WhatsApp like the container above but must get the ordinary title, so the last name
    // part alone does not make a chat backup.
    home.writeFile(root + "iCloud~com~example~WhatsApp/data", 30'000'000);
    home.writeFile(root + "iCloud~com~example~Tiny/data", 1'000);

    const auto items = byTitle(Scanner::scanICloud());
    std::vector<std::string> titles;
    for (const auto &[title, item] : items)
        titles.push_back(title);
    // Map order is byte order, which puts the lowercase "iCloud Drive" titles after the uppercase
    // ones.
    EXPECT_EQ(titles, (std::vector<std::string>{"Hidden iCloud data", "Notes iCloud data", "WhatsApp chat backup",
                                                "WhatsApp iCloud data", "iCloud Drive \u203A Movie.mov",
                                                "iCloud Drive \u203A Projects"}));

    const auto notesPath = home / (root + "iCloud~com~example~Notes");
    const CleanupItem &notes = items.at("Notes iCloud data");
    EXPECT_EQ(notes.id, "icloud:" + notesPath.native());
    EXPECT_EQ(notes.category, Category::icloud);
    EXPECT_EQ(notes.path, "~/Library/Mobile Documents/iCloud~com~example~Notes");
    EXPECT_EQ(notes.safety, Safety::safe);
    // Measured rather than written as 30,000,000, because the space allocated depends on the file
    // system's block size.
    EXPECT_EQ(notes.size, Scanner::size(notesPath));
    EXPECT_EQ(notes.action, CleanAction::evict({notesPath}));
    EXPECT_EQ(notes.iconPath, notesPath.native());
    EXPECT_EQ(notes.explanation, "Stored in iCloud and downloaded here. Removing the download frees " +
                                     formatBytes(notes.size) +
                                     " on this computer; it stays in iCloud and on your other devices.");

    const CleanupItem &projects = items.at("iCloud Drive \u203A Projects");
    // The action names the top-level Drive entry, not the big.bin inside it that made it large.
    EXPECT_EQ(projects.action, CleanAction::evict({home / (root + "com~apple~CloudDocs/Projects")}));
}

TEST(ICloudScan, SizeMustExceedTwentyMillionOnDisk)
{
    FixtureHome home;
    // Not downloaded: a placeholder with no data on this computer measures (almost) nothing.
    const auto placeholder = home.writeFile("Library/Mobile Documents/com~apple~CloudDocs/Placeholder.mov", 0);
    // Growing an empty file sets its length without writing data, so 100,000,000 logical bytes can
    // occupy almost no blocks.
    std::filesystem::resize_file(placeholder, 100'000'000);
    EXPECT_LT(allocatedBytes(placeholder), 20'000'001);
    EXPECT_TRUE(Scanner::scanICloud().empty());
}
