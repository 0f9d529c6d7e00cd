/*
 * Pins the built-in rule tables and the helpers that match names against them. The table tests
 * check row counts, end rows and some rows by index, so adding, removing or moving a rule shows up
 * here. The marker tests pass file names through matchesMarker, hasMarker and isProjectMarker,
 * using the artifact table itself as input as well as fixed names. The last test calls
 * protectedPaths under two values of HOME to show that the set follows the variable.
 */
#include "core/scan/Rules.h"
#include "support/FixtureHome.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(Rules, CacheTableShape)
{
    const auto &caches = Rules::caches();
    // ASSERT ends the test on a wrong count, so front() and back() below are not called on an
    // empty table.
    ASSERT_EQ(caches.size(), 27u);
    EXPECT_EQ(caches.front().id, "xcode-deriveddata");
    EXPECT_EQ(caches.back().id, "logs");

    // Ids are gathered in table order, so the comparison below pins both which rows are rated
    // caution and the order they stand in.
    std::vector<std::string> caution;
    int blocking = 0;
    for (const CacheRule &rule : caches) {
        EXPECT_NE(rule.safety, Safety::review) << rule.id;
        EXPECT_FALSE(rule.paths.empty()) << rule.id;
        if (rule.safety == Safety::caution)
            caution.push_back(rule.id);
        // blockingApp is optional and tested only for presence here; the count of 5 says how many
        // rows name an app, not which.
        if (rule.blockingApp)
            ++blocking;
    }
    EXPECT_EQ(caution, (std::vector<std::string>{"xcode-archives", "playwright"}));
    EXPECT_EQ(blocking, 5);

    // Ids are unique: the cache scan builds item ids from them.
    std::vector<std::string> ids;
    for (const CacheRule &rule : caches)
        ids.push_back(rule.id);
    // adjacent_find compares neighbours only, so the ids are sorted first to bring equal ones
    // together; reaching end() means no duplicate.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST(Rules, CacheRowsKeepTheirExactTexts)
{
    const auto &caches = Rules::caches();
    // Rows are reached by position, so inserting one above them shifts the indexes used here. The
    // highest is 25, and no size check guards it in this test.
    const CacheRule &go = caches[22];
    EXPECT_EQ(go.id, "go");
    EXPECT_EQ(go.title, "Go build & module cache");
    EXPECT_EQ(go.paths, (std::vector<std::string>{"Library/Caches/go-build", "go/pkg/mod/cache"}));
    const CacheRule &vscode = caches[25];
    EXPECT_EQ(vscode.title, "VS Code / Cursor caches");
    EXPECT_EQ(vscode.paths.size(), 6u);
    EXPECT_EQ(vscode.paths.back(), "Library/Application Support/Cursor/CachedExtensionVSIXs");
    EXPECT_EQ(caches[1].paths.size(), 4u);
    EXPECT_EQ(caches[13].blockingApp, "com.google.android.studio");
    EXPECT_EQ(caches[4].blockingApp, "com.apple.iphonesimulator");
    EXPECT_EQ(caches[5].explanation,
              "Builds you archived for release. Keep them if you need to symbolicate crash reports for shipped "
              "versions.");
}

TEST(Rules, ArtifactTableShape)
{
    const auto &artifacts = Rules::artifacts();
    ASSERT_EQ(artifacts.size(), 17u);
    EXPECT_EQ(artifacts.front().folder, "node_modules");
    EXPECT_EQ(artifacts.back().folder, "venv");
    std::vector<std::string> caution;
    for (const auto &rule : artifacts) {
        if (rule.safety == Safety::caution)
            caution.push_back(rule.folder);
    }
    EXPECT_EQ(caution, (std::vector<std::string>{".venv", "venv"}));
    // MarkerMatching also takes row 9 as the "build" rule, so both tests must change if that row
    // moves.
    EXPECT_EQ(artifacts[9].folder, "build");
    EXPECT_EQ(artifacts[9].markers, (std::vector<std::string>{"pubspec.yaml", "build.gradle", "build.gradle.kts",
                                                              "*.xcodeproj", "CMakeLists.txt"}));
    EXPECT_EQ(artifacts[13].regenerate, "cargo build / mvn package");
}

TEST(Rules, MarkerMatching)
{
    struct Case {
        const char *marker;
        const char *name;
        bool matches;
    };
    // The star stands for the start of the name and the rest must be its exact ending:
    // "App.xcodeproj" ends in ".xcodeproj", while "xcodeproj" lacks the dot and
    // "App.xcodeproj.bak" goes on after it. A marker without a star must equal the whole name,
    // letter case included.
    const Case cases[] = {
        {"*.xcodeproj", "App.xcodeproj", true},    {"*.xcodeproj", "App.xcodeproj.bak", false},
        {"*.xcodeproj", "xcodeproj", false},       {"*.xcodeproj", "App.XCODEPROJ", false},
        {"package.json", "package.json", true},    {"package.json", "Package.json", false},
        {"package.json", "a-package.json", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rules::matchesMarker(c.marker, c.name), c.matches) << c.marker << " / " << c.name;

    const auto &build = Rules::artifacts()[9];
    // One matching name in the listing is enough. "build" is the rule's folder, not one of its
    // markers, and package.json is not among them either, so the last listing fails.
    EXPECT_TRUE(Rules::hasMarker(build, {"build", "App.xcodeproj"}));
    EXPECT_TRUE(Rules::hasMarker(build, {"build", "CMakeLists.txt"}));
    EXPECT_TRUE(Rules::hasMarker(build, {"pubspec.yaml"}));
    EXPECT_FALSE(Rules::hasMarker(build, {"build", "package.json"}));
}

// The names a project is known by wherever they stand: every artifact rule's markers are among
// them, so the two lists cannot drift apart.
TEST(Rules, ProjectMarkers)
{
    for (const Rules::ArtifactRule &rule : Rules::artifacts()) {
        // substr(1) drops just the star, so "*.xcodeproj" is tried as "App.xcodeproj".
        for (const std::string &marker : rule.markers) {
            // A pattern by a name it matches.
            const std::string name = marker.starts_with("*.") ? "App" + marker.substr(1) : marker;
            EXPECT_TRUE(Rules::isProjectMarker(name)) << marker;
        }
    }
    // The refused names sit close to accepted ones: "sln" has no dot, "makefile.bak" and
    // "package.json.lock" carry an extra ending, ".gitignore" merely begins like ".git", and the
    // empty name matches nothing.
    const std::pair<const char *, bool> cases[] = {
        {".git", true},          {".hg", true},
        {".svn", true},          {".bzr", true},
        {"_darcs", true},        {".jj", true},
        {".fossil", true},       {"_FOSSIL_", true},
        {".fslckout", true},     {"go.mod", true},
        {"Makefile", true},      {"meson.build", true},
        {"setup.py", true},      {"Gemfile", true},
        {"composer.json", true}, {"mix.exs", true},
        {"Shop.sln", true},      {"App.xcworkspace", true},
        {"makefile", true},      {"GNUmakefile", true},
        {"repo.fossil", true},   {"App.csproj", true},
        {"tool.cabal", true},    {"BUILD.bazel", true},
        {"BUILD", false},        {"configure", false},
        {"go.sum", false},       {"makefile.bak", false},
        {".gitignore", false},   {"git", false},
        {"sln", false},          {"package.json.lock", false},
        {"notes.txt", false},    {"", false},
    };
    for (const auto &[name, marker] : cases)
        EXPECT_EQ(Rules::isProjectMarker(name), marker) << name;
}

TEST(Rules, SkippedHomeFolders)
{
    const auto &skipped = Rules::skippedHomeFolders();
    EXPECT_EQ(skipped.size(), 8u);
    EXPECT_TRUE(skipped.count("Library"));
    EXPECT_TRUE(skipped.count("go"));
    // The lookup is case-sensitive: "Library" is a member and "library" is not.
    EXPECT_FALSE(skipped.count("library"));
    EXPECT_FALSE(skipped.count("Documents"));
}

TEST(Rules, ProtectedPathsFollowTheCurrentHome)
{
    FixtureHome home;
    const std::string h = home.path().native();
    const auto paths = Rules::protectedPaths();
    EXPECT_EQ(paths.size(), 11u);
    EXPECT_TRUE(paths.count(h));
    EXPECT_TRUE(paths.count(h + "/Library"));
    EXPECT_TRUE(paths.count(h + "/Library/Application Support"));
    EXPECT_TRUE(paths.count(h + "/Library/Keychains"));
    // Membership is by exact string. Listing "/Library" does not cover "/Library/Caches" below it,
    // and a path with a trailing slash is not found.
    EXPECT_FALSE(paths.count(h + "/Library/Caches"));
    EXPECT_FALSE(paths.count(h + "/Downloads/"));

    // The set must be built again on each call: a result kept from the first call would still hold
    // the fixture's home.
    setenv("HOME", "/Users/a", 1);
    const auto other = Rules::protectedPaths();
    EXPECT_TRUE(other.count("/Users/a"));
    EXPECT_TRUE(other.count("/Users/a/Library/Mobile Documents"));
    EXPECT_FALSE(other.count(h));
}
