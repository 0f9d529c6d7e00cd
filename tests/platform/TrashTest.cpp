#include "platform/Trash.h"
#include "platform/HomeWay.h"
#include "platform/TrashFolders.h"
#include "platform/TrashLocation.h"
#include "support/FixtureHome.h"
#include "support/ScopedEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

mode_t modeOf(const fs::path &p)
{
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(Trash, CreatesTheTrashPrivatelyAndRecordsWhereTheItemCameFrom)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    const fs::path file = home.writeFile("Documents/report 1.pdf", 100);
    ASSERT_FALSE(fs::exists(home / ".local"));

    std::error_code error;
    const auto trashed = Trash::moveToTrash(file, error);
    ASSERT_TRUE(trashed) << error.message();
    EXPECT_EQ(*trashed, home / ".local/share/Trash/files/report 1.pdf");
    EXPECT_TRUE(fs::exists(*trashed));
    EXPECT_FALSE(fs::exists(file));
    for (const char *f : {".local/share/Trash", ".local/share/Trash/files", ".local/share/Trash/info"})
        EXPECT_EQ(modeOf(home / f), 0700u) << f;

    const std::string info = readAll(home / ".local/share/Trash/info/report 1.pdf.trashinfo");
    const std::string expectedPath = "Path=" + (home / "Documents/report%201.pdf").native() + "\n";
    EXPECT_EQ(info.rfind("[Trash Info]\n", 0), 0u);
    EXPECT_NE(info.find(expectedPath), std::string::npos) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")))
        << info;
    EXPECT_EQ(Trash::infoFileFor(*trashed), home / ".local/share/Trash/info/report 1.pdf.trashinfo");
    EXPECT_EQ(Trash::infoFileFor(file), std::nullopt);
}

TEST(Trash, SameNamesGetUniqueEntries)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    std::vector<fs::path> places;
    for (int i = 0; i < 3; ++i) {
        const fs::path file = home.writeFile("dir" + std::to_string(i) + "/notes.txt", 10 + i);
        std::error_code error;
        const auto trashed = Trash::moveToTrash(file, error);
        ASSERT_TRUE(trashed) << error.message();
        places.push_back(*trashed);
    }
    const fs::path files = *TrashLocation::filesFolder();
    EXPECT_EQ(places, (std::vector<fs::path>{files / "notes.txt", files / "notes.2.txt", files / "notes.3.txt"}));
    EXPECT_EQ(fs::file_size(places[2]), 12u);
    EXPECT_TRUE(fs::exists(*TrashLocation::infoFolder() / "notes.3.txt.trashinfo"));
}

TEST(Trash, OddNamesAreMovedAsTheyAreAndALinkIsNotMoved)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    const std::string name = "-new\nline\xff";
    const fs::path folder = home.writeFile(fs::path(name) / "inner", 10).parent_path();
    const fs::path link = home.symlink("link", folder);

    std::error_code error;
    const auto trashedFolder = Trash::moveToTrash(folder, error);
    ASSERT_TRUE(trashedFolder) << error.message();
    EXPECT_EQ(trashedFolder->filename().native(), name);
    EXPECT_TRUE(fs::exists(*trashedFolder / "inner"));
    const std::string info = readAll(*TrashLocation::infoFolder() / (name + ".trashinfo"));
    EXPECT_NE(info.find("/-new%0Aline%FF\n"), std::string::npos) << info;

    // A link is what a clean never takes (HomeWay): it stays, and so does what it leads to.
    EXPECT_FALSE(Trash::moveToTrash(link, error));
    EXPECT_EQ(error, HomeWay::notPlain());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(std::distance(fs::directory_iterator(*TrashLocation::filesFolder()), fs::directory_iterator()), 1);
}

// The Space Map offers a folder by the path it listed. When a folder on that path has been
// swapped for a link since, the move fails instead of taking what the link leads to.
TEST(Trash, APathInsideTheHomeFolderIsTakenAsWrittenNotWhereALinkOnItsWayLeads)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    const fs::path listed = home.writeFile("Projects/build/output.bin", 10).parent_path();
    const fs::path outside = home.root() / "outside";
    writeFileAt(outside / "build/output.bin", 10);
    fs::rename(home / "Projects", home.root() / "Projects-moved");
    fs::create_directory_symlink(outside, home / "Projects");

    std::error_code error;
    EXPECT_FALSE(Trash::moveToTrash(listed, error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(fs::exists(outside / "build/output.bin"));
    EXPECT_FALSE(fs::exists(*TrashLocation::filesFolder() / "build"));

    // A link the home folder itself is reached through is still fine.
    const fs::path linkedHome = home.root() / "linked-home";
    fs::create_directory_symlink(home.path(), linkedHome);
    ScopedEnvironment homeVariable("HOME", linkedHome.native());
    home.writeFile("a.txt", 10);
    const auto moved = Trash::moveToTrash(linkedHome / "a.txt", error);
    ASSERT_TRUE(moved) << error.message();
    EXPECT_FALSE(fs::exists(home / "a.txt"));
}

TEST(Trash, FollowsAnAbsoluteDataHomeInsideTheHomeFolder)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", (home / "data").native());
    EXPECT_EQ(TrashLocation::folder(), home / "data/Trash");
    std::error_code error;
    const auto trashed = Trash::moveToTrash(home.writeFile("a.txt", 10), error);
    ASSERT_TRUE(trashed) << error.message();
    EXPECT_EQ(*trashed, home / "data/Trash/files/a.txt");
    EXPECT_TRUE(fs::exists(home / "data/Trash/info/a.txt.trashinfo"));
}

// The Trash is used only where it is reached without a link, wherever the link leads (outside
// the home, or to a folder of the user's inside it): otherwise there is no Trash. Nothing is moved
// into it, nothing is deleted from it, and the place it would lead to stays as it was.
TEST(Trash, ATrashReachedThroughALinkIsNoTrash)
{
    struct Case {
        const char *linked; // the folder, relative to the home, that is a link
        const char *target; // where it leads: relative to the home, or outside it when empty
    };
    const Case cases[] = {
        {".local/share/Trash", ""},
        {".local/share/Trash/files", ""},
        {".local/share/Trash/info", ""},
        {".local", ""},
        {".local/share/Trash", "Trash"},          // ~/.local/share/Trash linked to ~/Trash
        {".local/share", "dotfiles/local-share"}, // ~/.local/share linked into a dotfiles folder
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.linked) + " -> " + c.target);
        FixtureHome home;
        ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
        const fs::path target = *c.target ? home / c.target : home.root() / "outside";
        fs::create_directories(home / ".local/share/Trash/files");
        fs::create_directories(home / ".local/share/Trash/info");
        fs::create_directories(target.parent_path());
        fs::rename(home / c.linked, target);
        fs::create_directory_symlink(target, home / c.linked);
        // Something already lies where the link leads, some of it where the Trash's entries would.
        writeFileAt(target / "kept", 10);
        writeFileAt(home / ".local/share/Trash/files/entry", 10);
        writeFileAt(home / ".local/share/Trash/info/entry.trashinfo", 10);
        std::size_t before = 0;
        for (auto it = fs::recursive_directory_iterator(target); it != fs::recursive_directory_iterator(); ++it)
            ++before;

        EXPECT_EQ(TrashLocation::folder(), std::nullopt);
        EXPECT_EQ(Trash::infoFileFor(home / ".local/share/Trash/files/entry"), std::nullopt);
        const fs::path file = home.writeFile("a.txt", 10);
        std::error_code error;
        EXPECT_FALSE(Trash::moveToTrash(file, error));
        EXPECT_EQ(error, TrashFolders::throughLink());
        EXPECT_TRUE(fs::exists(file));
        EXPECT_FALSE(Trash::empty());
        std::size_t after = 0;
        for (auto it = fs::recursive_directory_iterator(target); it != fs::recursive_directory_iterator(); ++it)
            ++after;
        EXPECT_EQ(after, before);
        EXPECT_TRUE(fs::exists(target / "kept"));
        EXPECT_TRUE(fs::exists(home / ".local/share/Trash/files/entry"));
    }
}

// A data folder variable that names no folder inside the home leaves no Trash: nothing moves,
// nothing is deleted, neither where the variable points (the home itself would make ~/Trash the
// Trash) nor in the default Trash.
TEST(Trash, ADataHomeThatIsRefusedLeavesNoTrash)
{
    FixtureHome home;
    const fs::path outside = home.root() / "outside";
    home.mkdir("real-data");
    home.symlink("linked-data", home / "real-data");
    struct Case {
        std::string value;
        fs::path namedTrash; // the Trash the value would name
    };
    const Case cases[] = {
        {home.path().native(), home / "Trash"},
        {home.path().native() + "/", home / "Trash"},
        {"/", "/Trash"},
        {outside.native(), outside / "Trash"},
        {(home / "linked-data").native(), home / "real-data/Trash"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        ScopedEnvironment data("XDG_DATA_HOME", c.value);
        const bool ownTrash = c.namedTrash != "/Trash";
        if (ownTrash) {
            writeFileAt(c.namedTrash / "files/thesis.pdf", 10);
            writeFileAt(c.namedTrash / "info/thesis.pdf.trashinfo", 10);
        }
        const fs::path file = home.writeFile("a.txt", 10);

        std::error_code error;
        EXPECT_FALSE(Trash::moveToTrash(file, error));
        EXPECT_EQ(error, TrashFolders::unavailable());
        EXPECT_FALSE(Trash::empty());
        EXPECT_EQ(Trash::infoFileFor(c.namedTrash / "files/thesis.pdf"), std::nullopt);
        std::error_code opened;
        EXPECT_FALSE(TrashFolders::open(true, opened));
        EXPECT_EQ(opened, TrashFolders::unavailable());

        EXPECT_TRUE(fs::exists(file));
        if (ownTrash) {
            EXPECT_TRUE(fs::exists(c.namedTrash / "files/thesis.pdf"));
            EXPECT_TRUE(fs::exists(c.namedTrash / "info/thesis.pdf.trashinfo"));
            EXPECT_FALSE(fs::exists(c.namedTrash / "files/a.txt"));
        }
        EXPECT_FALSE(fs::exists(home / ".local"));
    }
}

TEST(Trash, ATrashOnAnotherFileSystemIsNeverUsed)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    const fs::path trash = home.mkdir(".local/share/Trash");
    if (::mount("sorvane-test", trash.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "mounts are not allowed here";
    const fs::path file = home.writeFile("a.txt", 10);
    std::error_code error;
    const auto trashed = Trash::moveToTrash(file, error);
    const bool emptied = Trash::empty();
    ::umount2(trash.c_str(), MNT_DETACH);
    EXPECT_FALSE(trashed);
    EXPECT_EQ(error, TrashFolders::misplaced());
    EXPECT_FALSE(emptied);
    EXPECT_TRUE(fs::exists(file));
}

TEST(Trash, MissingItemsFailAndEmptyingClearsBothFolders)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    std::error_code error;
    EXPECT_FALSE(Trash::moveToTrash(home / "absent", error));
    EXPECT_EQ(error, std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_TRUE(Trash::empty()); // no Trash yet: already empty

    Trash::moveToTrash(home.writeFile("x/a", 10), error);
    Trash::moveToTrash(home.mkdir("y"), error);
    EXPECT_TRUE(Trash::empty());
    EXPECT_TRUE(fs::is_empty(*TrashLocation::filesFolder()));
    EXPECT_TRUE(fs::is_empty(*TrashLocation::infoFolder()));
}

TEST(Trash, PercentEncodingKeepsOnlyPlainCharacters)
{
    EXPECT_EQ(Trash::percentEncode("/home/a b/%c/é-_.~"), "/home/a%20b/%25c/%C3%A9-_.~");
}

TEST(Trash, EmptyingGoesPastAnEntryThatStaysAndKeepsTheDescriptions)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    std::error_code error;
    const auto stuck = Trash::moveToTrash(home.mkdir("stuck/mounted").parent_path(), error);
    ASSERT_TRUE(stuck);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(Trash::moveToTrash(home.writeFile("file" + std::to_string(i), 10), error));
    // A folder mounted inside a trashed entry keeps that entry from being removed.
    const fs::path shown = home.writeFile("Shown/keep.txt", 10).parent_path();
    if (::mount(shown.c_str(), (*stuck / "mounted").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "bind mounts are not allowed here";
    const bool emptied = Trash::empty();
    ::umount2((*stuck / "mounted").c_str(), MNT_DETACH);

    EXPECT_FALSE(emptied);
    EXPECT_TRUE(fs::exists(shown / "keep.txt"));
    // Every other entry went; the one that stayed can still be put back.
    EXPECT_EQ(std::distance(fs::directory_iterator(*TrashLocation::filesFolder()), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(*TrashLocation::infoFolder() / "stuck.trashinfo"));
}
