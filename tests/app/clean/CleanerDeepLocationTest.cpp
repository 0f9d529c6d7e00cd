// A file whose path is longer than PATH_MAX is still one a scan finds (the walks go through
// folder descriptors), so the clean reaches it the same way: whatever is offered from that deep
// is taken, from the disk or into the Trash, and never fails with "File name too long".
#include "CleanerFixture.h"

#include "core/scan/DuplicateScan.h"
#include "core/scan/LargeFileScan.h"
#include "support/DeepTree.h"

namespace fs = std::filesystem;

namespace {

// The items of `items` with a location below `folder`.
std::vector<CleanupItem> offeredBelow(const std::vector<CleanupItem> &items, const fs::path &folder)
{
    std::vector<CleanupItem> found;
    for (const CleanupItem &item : items) {
        for (const fs::path &location : item.action.urls()) {
            if (location.native().starts_with(folder.native() + "/")) {
                found.push_back(item);
                break;
            }
        }
    }
    return found;
}

} // namespace

TEST_F(CleanerTest, WhatIsOfferedFromDeeperThanPathMaxIsCleaned)
{
    Preferences::set(Preferences::Key::largeFileMB, std::int64_t{2});
    for (const bool skipTrash : {false, true}) {
        SCOPED_TRACE(skipTrash ? "deleted" : "moved to the Trash");
        home.mkdir("Documents");
        home.mkdir("Pictures");
        // A large file, and (in a folder the large-file scan leaves alone) two copies of one file.
        const DeepTree documents(home / "Documents", "archive");
        const DeepTree pictures(home / "Pictures", "albums");
        const fs::path film = documents.writeFile("film.mkv", 3'000'000);
        ASSERT_GT(film.native().size(), std::size_t{PATH_MAX});
        pictures.writeFile("copy-1.jpg", 1'500'000, 'p');
        pauseBetweenCreations();
        pictures.writeFile("copy-2.jpg", 1'500'000, 'p');

        const std::vector<CleanupItem> large = offeredBelow(Scanner::scanLargeFiles(), home / "Documents/archive");
        ASSERT_EQ(large.size(), 1u);
        EXPECT_EQ(large[0].action.urls(), std::vector<fs::path>{film});
        std::vector<CleanupItem> offered = large;
        for (const CleanupItem &item : offeredBelow(Scanner::scanDuplicates(), home / "Pictures/albums"))
            offered.push_back(item);

        const CleanResult result = run(offered, skipTrash);
        EXPECT_EQ(result.failures, (std::vector<std::pair<std::string, std::string>>{}));
        EXPECT_EQ(result.cleaned.size(), offered.size());
        EXPECT_FALSE(documents.holds("film.mkv"));
        EXPECT_EQ(result.trashed.size(), skipTrash ? 0u : offered.size());
        for (const fs::path &trashed : result.trashed)
            EXPECT_TRUE(fs::exists(trashed)) << trashed;
        // A set of copies, where one is offered, keeps one.
        EXPECT_TRUE(pictures.holds("copy-1.jpg") || pictures.holds("copy-2.jpg"));
        EXPECT_EQ(pictures.holds("copy-1.jpg") && pictures.holds("copy-2.jpg"), offered.size() == 1);
    }
}
