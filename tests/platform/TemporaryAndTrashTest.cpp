#include "platform/TemporaryFolder.h"
#include "platform/TrashLocation.h"
#include "support/FixtureHome.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(TemporaryFolder, OnlyAPrivateFolderOfTheUser)
{
    FixtureHome home;
    const fs::path mine = home.root() / "tmp-mine";
    fs::create_directory(mine);
    chmod(mine.c_str(), 0700);
    const fs::path open = home.root() / "tmp-open";
    fs::create_directory(open);
    chmod(open.c_str(), 0755);
    const fs::path link = home.root() / "tmp-link";
    fs::create_symlink(mine, link);

    {
        ScopedEnvironment tmp("TMPDIR", std::nullopt);
        EXPECT_FALSE(TemporaryFolder::perUser());
    }
    const std::pair<std::string, std::optional<fs::path>> cases[] = {
        {mine.native(), mine},
        {mine.native() + "/", mine},
        {"/tmp", std::nullopt},
        {"/", std::nullopt},
        {"", std::nullopt},
        {"relative/tmp", std::nullopt},
        {open.native(), std::nullopt},
        {link.native(), std::nullopt},
        {(home.root() / "missing").native(), std::nullopt},
    };
    for (const auto &[value, expected] : cases) {
        ScopedEnvironment tmp("TMPDIR", value);
        EXPECT_EQ(TemporaryFolder::perUser(), expected) << value;
    }
    {
        // A private home (the Debian default) is still no temporary folder, nor is the
        // session's runtime folder.
        chmod(home.path().c_str(), 0700);
        ScopedEnvironment tmp("TMPDIR", home.path().native());
        EXPECT_FALSE(TemporaryFolder::perUser());
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", mine.native());
        ScopedEnvironment tmp2("TMPDIR", mine.native());
        EXPECT_FALSE(TemporaryFolder::perUser());
    }
    if (runningAsRoot()) {
        // Someone else's private folder is not the user's.
        ASSERT_EQ(chown(mine.c_str(), 65534, 65534), 0);
        ScopedEnvironment tmp("TMPDIR", mine.native());
        EXPECT_FALSE(TemporaryFolder::perUser());
    }
}

TEST(TrashLocation, FollowsTheDataHomeVariableOnlyWhereItIsAdmitted)
{
    FixtureHome home;
    home.mkdir("real-data");
    home.symlink("linked-data", home / "real-data");
    const fs::path outside = home.root() / "data";
    fs::create_directories(outside);
    const std::pair<std::optional<std::string>, std::optional<fs::path>> cases[] = {
        // Unset, empty or relative (which the base-directory rules ignore): the default.
        {std::nullopt, home / ".local/share/Trash"},
        {"", home / ".local/share/Trash"},
        {"relative", home / ".local/share/Trash"},
        {".local/share", home / ".local/share/Trash"},
        // A folder below the home, reached without links.
        {(home / "data").native(), home / "data/Trash"},
        {(home / "data/").native(), home / "data/Trash"},
        {(home / "real-data").native(), home / "real-data/Trash"},
        // Set but refused: no Trash, never the default in its place.
        {home.path().native(), std::nullopt},
        {home.path().native() + "/", std::nullopt},
        {(home / "data/..").native(), std::nullopt},
        {"/", std::nullopt},
        {outside.native(), std::nullopt},
        {(home / "../data").native(), std::nullopt},
        {(home / "linked-data").native(), std::nullopt},
        {(home / "linked-data/below").native(), std::nullopt},
    };
    for (const auto &[value, expected] : cases) {
        ScopedEnvironment data("XDG_DATA_HOME", value);
        const std::string shown = value.value_or("(unset)");
        EXPECT_EQ(TrashLocation::folder(), expected) << shown;
        if (expected) {
            EXPECT_EQ(TrashLocation::filesFolder(), *expected / "files") << shown;
            EXPECT_EQ(TrashLocation::infoFolder(), *expected / "info") << shown;
        } else {
            EXPECT_EQ(TrashLocation::filesFolder(), std::nullopt) << shown;
            EXPECT_EQ(TrashLocation::infoFolder(), std::nullopt) << shown;
        }
    }
}
