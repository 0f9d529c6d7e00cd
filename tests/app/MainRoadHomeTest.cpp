#include "app/ScanCategory.h"
#include "core/model/Preferences.h"
#include "support/MainRoadHomeTestBase.h"
#include "support/TreeSnapshot.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

// The window's end-to-end road relies on what the real scans find in this home; when a rule
// changes, this says so plainly instead of a click missing its row.

namespace fs = std::filesystem;

namespace {

class MainRoadHomeTest : public MainRoadHomeTestBase {};

std::vector<fs::path> urlsOf(const std::vector<CleanupItem> &items)
{
    std::vector<fs::path> urls;
    for (const CleanupItem &item : items) {
        for (const fs::path &url : item.action.urls())
            urls.push_back(url);
    }
    return urls;
}

} // namespace

TEST_F(MainRoadHomeTest, EachScanFindsItsOneThing)
{
    std::vector<CleanupItem> all;
    for (Category category : Categories::cleanable()) {
        const std::vector<CleanupItem> found = scanCategory(category);
        all.insert(all.end(), found.begin(), found.end());
    }
    std::set<std::pair<Category, Safety>> kinds;
    for (const CleanupItem &item : all)
        kinds.insert({item.category, item.safety});
    const std::set<std::pair<Category, Safety>> expected{{Category::caches, Safety::safe},
                                                         {Category::projects, Safety::safe},
                                                         {Category::duplicates, Safety::review},
                                                         {Category::largeFiles, Safety::review}};
    EXPECT_EQ(kinds, expected);
    ASSERT_EQ(all.size(), 4u);

    const auto of = [&](Category category) {
        return *std::find_if(all.begin(), all.end(), [&](const CleanupItem &i) { return i.category == category; });
    };
    EXPECT_EQ(of(Category::caches).action.urls(), std::vector<fs::path>{home.npmCache()});
    EXPECT_EQ(of(Category::caches).action.kind, CleanAction::Kind::delete_);
    EXPECT_EQ(of(Category::projects).action.urls(), std::vector<fs::path>{home.nodeModules()});
    EXPECT_TRUE(of(Category::projects).isStale);
    EXPECT_EQ(of(Category::largeFiles).action.urls(), std::vector<fs::path>{home.largeDownload()});
    EXPECT_EQ(of(Category::largeFiles).action.kind, CleanAction::Kind::trash);
    const std::vector<fs::path> copies = of(Category::duplicates).action.urls();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0] == home.duplicate() || copies[0] == home.duplicateCopy());
    EXPECT_EQ(of(Category::duplicates).action.kind, CleanAction::Kind::trash);

    // Nothing the scans offer lies outside the home, the earlier Trash entry included.
    for (const fs::path &url : urlsOf(all)) {
        EXPECT_EQ(url.native().rfind(home.path().native() + "/", 0), 0u) << url;
        EXPECT_NE(url.native().rfind(home.trashFiles().native(), 0), 0u) << url;
    }
}

TEST(TreeSnapshotTest, TellsAddedRemovedAndChangedFilesButNotFolderTimes)
{
    FixtureHome home;
    home.writeFile("a/one", 10);
    home.writeFile("a-b/two", 10);
    home.writeFile("a/deep/three", 10);
    const TreeSnapshot before = snapshotTree(home.path());
    EXPECT_EQ(before.size(), 6u);

    // A sibling whose name starts alike stays.
    TreeSnapshot pruned = before;
    removeSubtree(pruned, "a");
    EXPECT_EQ(pruned, (TreeSnapshot{{"a-b", before.at("a-b")}, {"a-b/two", before.at("a-b/two")}}));

    home.writeFile("a/one", 11);
    fs::remove(home / "a-b/two");
    home.writeText("a/deep/new", "x");
    const std::vector<std::string> lines = treeDifferences(before, snapshotTree(home.path()));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("removed: a-b/two (", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("changed: a/one (", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("added: a/deep/new (", 0), 0u) << lines[2];
}
