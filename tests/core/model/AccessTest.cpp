#include "core/model/Access.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Access, WatchedTable)
{
    const auto &rows = Access::watched();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[3].relativePath, "Library/Mobile Documents");
    EXPECT_EQ(rows[3].name, "iCloud Drive");
    EXPECT_EQ(rows[3].affects, std::vector<Category>{Category::icloud});
    EXPECT_EQ(rows[10].name, "iPhone & iPad backups");
    EXPECT_EQ(rows[7].permission, FolderAccess::Permission::fullDiskAccess);
    EXPECT_EQ(rows[6].permission, FolderAccess::Permission::filesAndFolders);
}

TEST(Access, CheckListsExistingWatchedFoldersInOrder)
{
    FixtureHome home;
    for (const auto &row : Access::watched()) {
        if (row.name != "Movies" && row.name != "Music")
            std::filesystem::create_directories(row.location());
    }
    const auto entries = Access::check();
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[0].name, "Desktop");
    EXPECT_EQ(entries[0].url, home / "Desktop");
    EXPECT_EQ(entries[0].id(), (home / "Desktop").native());
    EXPECT_EQ(entries[4].name, "Pictures");
    EXPECT_EQ(entries[5].name, "Trash");
    EXPECT_EQ(entries[8].name, "iPhone & iPad backups");
    for (const auto &entry : entries)
        EXPECT_TRUE(entry.readable) << entry.name; // empty folders are readable

    // Equality and hashing see every field.
    FolderAccess changed = entries[0];
    EXPECT_EQ(changed, entries[0]);
    EXPECT_EQ(std::hash<FolderAccess>()(changed), std::hash<FolderAccess>()(entries[0]));
    changed.readable = false;
    EXPECT_NE(changed, entries[0]);
    EXPECT_NE(std::hash<FolderAccess>()(changed), std::hash<FolderAccess>()(entries[0]));
}

TEST(Access, CheckFollowsLinksAndMarksRefusedFolders)
{
    unsetenv("XDG_DATA_HOME");
    FixtureHome home;
    home.mkdir("real-downloads");
    home.symlink("Downloads", home / "real-downloads");
    home.mkdir("Desktop");
    ::chmod((home / "Desktop").c_str(), 0);
    // The Trash is watched where the desktop keeps it, not in a folder of the home's top.
    home.mkdir(".local/share/Trash");
    ::chmod((home / ".local/share/Trash").c_str(), 0);
    const auto entries = Access::check();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].name, "Downloads");
    EXPECT_TRUE(entries[1].readable);
    EXPECT_EQ(entries[2].name, "Trash");
    EXPECT_EQ(entries[2].url, home / ".local/share/Trash");
    if (runningAsRoot())
        GTEST_SKIP() << "root can list any folder";
    EXPECT_EQ(entries[0].name, "Desktop");
    EXPECT_FALSE(entries[0].readable);
    EXPECT_FALSE(entries[2].readable);
}

TEST(Access, IsReadable)
{
    FixtureHome home;
    home.mkdir("empty");
    home.writeFile("file", 10);
    EXPECT_TRUE(Access::isReadable(home / "empty"));
    EXPECT_TRUE(Access::isReadable(home.path()));
    EXPECT_FALSE(Access::isReadable(home / "file"));
    EXPECT_FALSE(Access::isReadable(home / "missing"));
}

TEST(Access, SettingsAddressAndExplanation)
{
    EXPECT_EQ(Access::settingsURL(FolderAccess::Permission::fullDiskAccess),
              "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles");
    EXPECT_EQ(Access::settingsURL(FolderAccess::Permission::filesAndFolders),
              "x-apple.systempreferences:com.apple.preference.security?Privacy_FilesAndFolders");

    // Each names its setting; only a blocked folder is spoken of as "this folder".
    struct Case {
        FolderAccess::Permission permission;
        Access::Topic topic;
        const char *setting;
        bool aboutAFolder;
    };
    const Case cases[] = {
        {FolderAccess::Permission::fullDiskAccess, Access::Topic::blockedFolder, "Full Disk Access", true},
        {FolderAccess::Permission::filesAndFolders, Access::Topic::blockedFolder, "Files and Folders", true},
        {FolderAccess::Permission::fullDiskAccess, Access::Topic::permission, "Full Disk Access", false},
        {FolderAccess::Permission::filesAndFolders, Access::Topic::permission, "Files and Folders", false},
    };
    for (const Case &c : cases) {
        const std::string text = Access::permissionExplanation(c.permission, c.topic);
        EXPECT_NE(text.find(std::string("Linux has no ") + c.setting + " setting"), std::string::npos) << text;
        EXPECT_EQ(text.find("this folder") != std::string::npos, c.aboutAFolder) << text;
        EXPECT_NE(text.find("chmod u+rx"), std::string::npos) << text;
    }
}
