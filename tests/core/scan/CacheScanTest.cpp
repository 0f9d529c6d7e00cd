/*
 * Builds small home folders on disk and compares the clean-up items that the cache scan makes from
 * them with exact expected values. The scan calls take no home path, so a test that touches files
 * creates its FixtureHome and writes into it before it scans. Sizes count allocated blocks rather
 * than file lengths, so tests read them back with allocatedBytes where the exact figure matters.
 * For Homebrew, small shell scripts take the place of the brew program, which puts its output and
 * exit status under the test's control.
 */
#include "core/scan/CacheScan.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/SparseFile.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The id must be one that Rules::caches() holds, because the search result is dereferenced without
// a check.
const CacheRule &rule(const std::string &id)
{
    const auto &rules = Rules::caches();
    return *std::find_if(rules.begin(), rules.end(), [&](const CacheRule &r) { return r.id == id; });
}

fs::path script(const FixtureHome &home, const fs::path &relative, const std::string &body)
{
    // The body starts on the second line, below the shebang; the execute bit set next is what lets
    // the scanner run the file.
    const fs::path p = home.writeText(relative, "#!/bin/sh\n" + body);
    fs::permissions(p, fs::perms::owner_all);
    return p;
}

} // namespace

TEST(CacheScan, FindsExactlyTheCachesHoldingMoreThanAMillionBytesOnDisk)
{
    FixtureHome home;
    home.writeFile("Library/Developer/Xcode/DerivedData/App-abc/Build/x.o", 3'000'000);
    home.writeFile(".cargo/registry/cache/crate.crate", 1'500'000);
    home.writeFile("Library/Caches/Yarn/small", 200'000);         // too small
    writeSparse(home / ".m2/repository/huge.jar", 5'000'000'000); // large only on paper
    // Over the limit by itself, so following the JetBrains link to it would add a third item.
    home.writeFile("Elsewhere/big", 4'000'000);
    home.symlink("Library/Caches/JetBrains", home / "Elsewhere"); // a link measures 0
    home.mkdir(".gradle/caches");

    const auto items = Scanner::scanCaches();
    EXPECT_EQ(sortedIds(items), (std::vector<std::string>{"cache:cargo", "cache:xcode-deriveddata"}));
    for (const auto &item : items) {
        EXPECT_EQ(item.category, Category::caches);
        EXPECT_FALSE(item.isStale);
        EXPECT_FALSE(item.lastUsed);
        EXPECT_TRUE(item.details.empty());
    }
}

TEST(CacheScan, TheBoundaryIsMoreThanAMillionAllocatedBytes)
{
    FixtureHome home;
    // Allocation comes in blocks, so the figure is read back rather than assumed.
    const fs::path below = home.writeFile("Library/Logs/a", 990'000);
    const std::int64_t belowBytes = allocatedBytes(below); // folders themselves count nothing
    // Without this the next check has no premise: a file system with large blocks could round
    // 990,000 bytes up past the limit.
    ASSERT_LE(belowBytes, 1'000'000);
    EXPECT_FALSE(Scanner::cacheItem(rule("logs")));

    // One byte more than the room left under the limit. With 4,096-byte blocks, the first file
    // takes 991,232 bytes, so this one is 8,769 bytes long and takes 12,288, which gives 1,003,520
    // in all.
    home.writeFile("Library/Logs/b", 1'000'000 - belowBytes + 1);
    const auto item = Scanner::cacheItem(rule("logs"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->size, belowBytes + allocatedBytes(home / "Library/Logs/b"));
}

TEST(CacheScan, AnItemCoversTheExistingLocationsInRuleOrder)
{
    FixtureHome home;
    home.writeFile(".npm/_logs/debug.log", 1'200'000);
    auto npm = Scanner::cacheItem(rule("npm-cache"));
    ASSERT_TRUE(npm);
    EXPECT_EQ(npm->path, "~/.npm/_logs");
    EXPECT_EQ(npm->action, CleanAction::remove({home / ".npm/_logs"}));

    // Two files of 10 bytes are far below the limit, yet their folders join the item: the limit
    // applies to the rule's locations together. The folders are created in the order _logs, _npx,
    // _cacache, so the expected order is not that of creation.
    home.writeFile(".npm/_npx/x", 10);
    home.writeFile(".npm/_cacache/index", 10);
    npm = Scanner::cacheItem(rule("npm-cache"));
    ASSERT_TRUE(npm);
    EXPECT_EQ(npm->path, "~/.npm/_cacache, ~/.npm/_logs, ~/.npm/_npx");
    EXPECT_EQ(npm->action, CleanAction::remove({home / ".npm/_cacache", home / ".npm/_logs", home / ".npm/_npx"}));
    EXPECT_EQ(npm->id, "cache:npm-cache");
    EXPECT_EQ(npm->title, "npm cache");
    EXPECT_EQ(npm->explanation, "Downloaded package tarballs and logs. npm re-downloads on demand.");
    EXPECT_EQ(npm->size, allocatedBytes(home / ".npm/_logs/debug.log") + allocatedBytes(home / ".npm/_npx/x") +
                             allocatedBytes(home / ".npm/_cacache/index"));

    home.writeFile("Library/Caches/ms-playwright/chromium", 2'000'000);
    const auto playwright = Scanner::cacheItem(rule("playwright"));
    ASSERT_TRUE(playwright);
    EXPECT_EQ(playwright->safety, Safety::caution);
    EXPECT_FALSE(playwright->blockingApp);

    home.writeFile("Library/Caches/com.apple.dt.Xcode/d", 2'000'000);
    EXPECT_EQ(Scanner::cacheItem(rule("xcode-cache"))->blockingApp, std::optional<std::string>("com.apple.dt.Xcode"));
}

TEST(CacheScan, LocationsInsideHomeAreShownWithTilde)
{
    FixtureHome home;
    home.writeFile("go/pkg/mod/cache/download/x.zip", 2'000'000);
    const auto item = Scanner::cacheItem(rule("go"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->path, "~/go/pkg/mod/cache");
}

TEST(CacheScan, HomebrewEstimateFromTheDryRunOutput)
{
    // The figure after the first "approximately" counts, with or without a space before the unit,
    // and units are decimal: 1.2GB is 1.2 times 1,000,000,000. A figure of zero gives no estimate,
    // just like text without one.
    const std::pair<const char *, std::optional<std::int64_t>> cases[] = {
        {"Would remove: x\n==> This operation would free approximately 1.2GB of disk space.\n", 1'200'000'000},
        {"would free approximately 512B of disk space", 512},
        {"approximately 350.4 MB", 350'400'000},
        {"approximately 3KB then approximately 9GB", 3'000},
        {"approximately 0B of disk space", std::nullopt},
        {"Nothing to clean up.", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[output, bytes] : cases)
        EXPECT_EQ(Scanner::homebrewEstimate(output), bytes) << output;
}

TEST(CacheScan, HomebrewRunsOnlyFromTheGivenCandidatesInOrder)
{
    FixtureHome home;
    // This path is never created, so the scan must pass over it and take the second candidate.
    const std::string first = (home / "opt/brew").native();
    // The script fails unless it gets the dry-run arguments and the variable that turns off
    // auto-update. A failed run gives no item, so getting one shows that both were passed.
    const fs::path second = script(home, "usr-local/brew",
                                   "[ \"$1 $2 $3\" = 'cleanup -n --prune=all' ] || exit 3\n"
                                   "[ \"$HOMEBREW_NO_AUTO_UPDATE\" = 1 ] || exit 4\n"
                                   "echo '==> This operation would free approximately 1.2GB of disk space.'\n");

    const auto item = Scanner::homebrewCleanupItem({first, second.native()});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "cmd:brew-cleanup");
    EXPECT_EQ(item->title, "Old Homebrew versions");
    EXPECT_EQ(item->path, "brew cleanup --prune=all");
    EXPECT_EQ(item->explanation,
              "Outdated versions of installed formulae and casks. Your current versions stay installed.");
    EXPECT_EQ(item->safety, Safety::safe);
    EXPECT_EQ(item->size, 1'200'000'000);
    // The action leaves out -n: the dry run only measures, and this command does the removal.
    EXPECT_EQ(item->action, CleanAction::command(second.native(), {"cleanup", "--prune=all"}));
    EXPECT_EQ(item->category, Category::caches);

    // A file that cannot run is no Homebrew; nor is nothing at all.
    home.writeText("not-exec/brew", "#!/bin/sh\necho approximately 5GB\n");
    EXPECT_FALSE(Scanner::homebrewCleanupItem({(home / "not-exec/brew").native()}));
    EXPECT_FALSE(Scanner::homebrewCleanupItem({first}));
}

TEST(CacheScan, AFailingDryRunGivesNoHomebrewItem)
{
    FixtureHome home;
    // Prints a usable figure but exits with 1, so only the exit status can rule it out; the other
    // script succeeds without a figure.
    const fs::path failing = script(home, "a/brew", "echo 'would free approximately 2GB'\nexit 1\n");
    const fs::path nothing = script(home, "b/brew", "echo 'Nothing to do'\n");
    EXPECT_FALSE(Scanner::homebrewCleanupItem({failing.native()}));
    EXPECT_FALSE(Scanner::homebrewCleanupItem({nothing.native()}));
}

TEST(CacheScan, AnEmptyHomeGivesNothing)
{
    FixtureHome home;
    for (const auto &item : Scanner::scanCaches())
        EXPECT_EQ(item.id, "cmd:brew-cleanup") << "only a real Homebrew on this machine may show up";
}
