#include "platform/UserFolders.h"
#include "platform/Home.h"
#include "platform/PlaceCounterparts.h"
#include "platform/TrashLocation.h"
#include "support/FixtureHome.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// The variables are outside input: only a folder strictly below the home folder, reached
// without a link, replaces the default.
TEST(UserFolders, AVariableCountsOnlyBelowTheHomeWithoutALinkOnTheWay)
{
    FixtureHome home;
    home.mkdir("xdg/cache");
    home.mkdir("real");
    home.symlink("outward", "/etc");
    home.symlink("inward", home / "real");
    home.symlink("xdg/linked", home.root());
    fs::create_directories(home.root() / "outside");
    const fs::path fallback = home / ".cache";

    const std::pair<std::optional<std::string>, fs::path> cases[] = {
        {std::nullopt, fallback},
        {"", fallback},
        {(home / "xdg/cache").native(), home / "xdg/cache"},
        {(home / "xdg/cache/").native(), home / "xdg/cache"},
        {(home / "xdg/./cache").native(), home / "xdg/cache"},
        {(home / "not-made-yet").native(), home / "not-made-yet"}, // nothing there, nothing found
        {home.path().native(), fallback},
        {(home.path().native() + "/"), fallback},
        {(home / "xdg/..").native(), fallback},
        {"/", fallback},
        {"/etc", fallback},
        {(home.root() / "outside").native(), fallback},
        {(home / "../outside").native(), fallback},
        {".cache-relative", fallback},
        {"relative/cache", fallback},
        {(home / "outward").native(), fallback},
        {(home / "outward/ssl").native(), fallback},
        {(home / "xdg/linked/outside").native(), fallback},
        // A link that stays inside the home is not followed either: the default stands.
        {(home / "inward").native(), fallback},
    };
    for (const auto &[value, expected] : cases) {
        ScopedEnvironment cache("XDG_CACHE_HOME", value);
        EXPECT_EQ(UserFolders::cache(), expected) << value.value_or("(unset)");
    }

    // A home folder prefix is not a home folder: /home/ann-old is not below /home/ann.
    EXPECT_FALSE(UserFolders::admitted((home.path().native() + "-old/cache").c_str(), home.path()));
    // Each variable has its own default.
    ScopedEnvironment config("XDG_CONFIG_HOME", "/etc");
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(UserFolders::config(), home / ".config");
    EXPECT_EQ(UserFolders::data(), home / ".local/share");
}

// A home reached through a link (HOME=/link/to/home) is the home under both of its names: a
// variable written with the home resolved names a folder of the home, and the Trash lies there.
TEST(UserFolders, BothWrittenFormsOfAHomeReachedThroughALinkAreTheHome)
{
    FixtureHome home;
    home.mkdir("data");
    home.mkdir("real-data");
    home.symlink("linked-data", home / "real-data");
    const fs::path linkedHome = home.root() / "link-to-home";
    fs::create_directory_symlink(home.path(), linkedHome);
    ScopedEnvironment homeVariable("HOME", linkedHome.native());
    const fs::path resolvedHome = fs::canonical(home.path());

    const std::pair<fs::path, std::optional<fs::path>> cases[] = {
        {linkedHome / "data", linkedHome / "data"},
        {resolvedHome / "data", resolvedHome / "data"},
        {resolvedHome / "not-made-yet", resolvedHome / "not-made-yet"},
        {resolvedHome, std::nullopt},
        {linkedHome, std::nullopt},
        {resolvedHome / "linked-data", std::nullopt},
        {linkedHome / "linked-data", std::nullopt},
        {home.root() / "elsewhere", std::nullopt},
    };
    for (const auto &[value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(UserFolders::admitted(value.c_str(), Home::path()), expected);
        ScopedEnvironment data("XDG_DATA_HOME", value.native());
        EXPECT_EQ(TrashLocation::folder(), expected ? std::optional<fs::path>(*expected / "Trash") : std::nullopt);
    }
}

TEST(PlaceCounterparts, EachMacPlaceHasItsLinuxPlaces)
{
    FixtureHome home;
    ScopedEnvironment cache("XDG_CACHE_HOME", (home / "c").native());
    ScopedEnvironment config("XDG_CONFIG_HOME", (home / "cfg").native());
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);

    const std::pair<std::string, std::vector<fs::path>> cases[] = {
        {"Library/Caches/Yarn", {home / "Library/Caches/Yarn", home / "c/Yarn", home / "c/yarn"}},
        {"Library/Caches/go-build", {home / "Library/Caches/go-build", home / "c/go-build"}},
        {"Library/Caches", {home / "Library/Caches", home / "c"}},
        {"Library/Application Support/Code/CachedData",
         {home / "Library/Application Support/Code/CachedData", home / "cfg/Code/CachedData",
          home / ".local/share/Code/CachedData"}},
        {"Library/Android/sdk", {home / "Library/Android/sdk", home / "Android/Sdk"}},
        {"Library/Containers/com.apple.QuickLook.thumbnailcache",
         {home / "Library/Containers/com.apple.QuickLook.thumbnailcache", home / "c/thumbnails"}},
        // The tables' Linux defaults follow the variables.
        {".cache/pip", {home / ".cache/pip", home / "c/pip"}},
        {".local/share/pnpm/store", {home / ".local/share/pnpm/store"}},
        // No Linux kind: the place alone. A name that only begins like a mapped place is
        // another place.
        {"Library/Developer/Xcode/DerivedData", {home / "Library/Developer/Xcode/DerivedData"}},
        {"Library/CachesOld/x", {home / "Library/CachesOld/x"}},
        {".npm/_cacache", {home / ".npm/_cacache"}},
    };
    for (const auto &[relative, expected] : cases)
        EXPECT_EQ(PlaceCounterparts::locations(home.path(), relative), expected) << relative;
}

// The personal folders come from the desktop's list where it names them, and by their default
// names in any case; a line of another form names none.
TEST(UserFolders, PersonalFoldersAreTheListedOnesAndTheDefaults)
{
    FixtureHome home;
    ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    const std::vector<fs::path> defaults{home / "Desktop",   home / "Downloads", home / "Templates", home / "Public",
                                         home / "Documents", home / "Music",     home / "Pictures",  home / "Videos"};
    EXPECT_EQ(UserFolders::personal(), defaults);

    home.writeText(".config/user-dirs.dirs", "# This file is written by the desktop.\n"
                                             "XDG_DOCUMENTS_DIR=\"$HOME/Work/Papers/\"\n"
                                             "  XDG_MUSIC_DIR=\"/media/music\"\r\n"
                                             "XDG_DESKTOP_DIR=\"$HOME/\"\n"     // switched off: the home
                                             "XDG_PICTURES_DIR=\"Pictures\"\n"  // relative: ignored
                                             "XDG_VIDEOS_DIR=\"$HOMEVIDEOS\"\n" // no home there
                                             "XDG_OTHER_DIR=\"$HOME/Other\"\n"  // no personal folder
                                             "# XDG_TEMPLATES_DIR=\"$HOME/Commented\"\n"
                                             "XDG_DOWNLOAD_DIR=$HOME/Incoming/../Incoming\n");
    std::vector<fs::path> expected{home / "Work/Papers", "/media/music", home / "Incoming"};
    expected.insert(expected.end(), defaults.begin(), defaults.end());
    EXPECT_EQ(UserFolders::personal(), expected);
}
