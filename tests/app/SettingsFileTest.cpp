/*
 * Tests the settings store that keeps its values in an INI file, mostly through Preferences as the
 * program uses it. Values written through one store must be readable through a second store on the
 * same path. When something other than a regular file sits at that path, the store works without
 * it. Each test ends by putting a memory store back, because the store is global and would
 * otherwise still point into this test's temporary home.
 */
#include "app/IniSettingsStore.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(IniSettingsStore, LivesInTheConfigFolderAndRoundTripsThroughPreferences)
{
    FixtureHome home;
    // A value inherited from the environment would move the file away from the .config folder
    // expected below.
    unsetenv("XDG_CONFIG_HOME");
    const QString file = IniSettingsStore::defaultFilePath();
    EXPECT_EQ(file.toStdString(), (home.path() / ".config/sorvane/sorvane.conf").native());

    Preferences::registerDefaults();
    Preferences::setStore(std::make_shared<IniSettingsStore>(file));
    Preferences::set(Preferences::Key::largeFileMB, std::int64_t{250});
    Preferences::set(Preferences::Key::scanOnLaunch, false);
    // A list of one is worth its own case: in an INI file it looks just like a plain string and
    // must still come back as a list. The other list covers two entries and a space inside a path.
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{"/a"});
    Preferences::set(Preferences::Key::projectRoots, std::vector<std::string>{"/a", "/b c"});

    // A second store reads the file the way the next launch would.
    Preferences::setStore(std::make_shared<IniSettingsStore>(file));
    EXPECT_EQ(Preferences::integer(Preferences::Key::largeFileMB), 250);
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::scanOnLaunch));
    EXPECT_EQ(Preferences::stringList(Preferences::Key::excludedPaths), std::vector<std::string>{"/a"});
    EXPECT_EQ(Preferences::stringList(Preferences::Key::projectRoots), (std::vector<std::string>{"/a", "/b c"}));
    // This key was not written, so 90 comes from the registered defaults; the check on the file's
    // text below makes sure that defaults are not saved along with the real settings.
    EXPECT_EQ(Preferences::integer(Preferences::Key::oldDownloadDays), 90);

    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.startsWith("[General]"));
    EXPECT_FALSE(text.contains("oldDownloadDays"));
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
}

TEST(IniSettingsStore, APipeOrDeviceInPlaceOfTheFileGivesDefaultsWithoutWaiting)
{
    FixtureHome home;
    unsetenv("XDG_CONFIG_HOME");
    const QString file = IniSettingsStore::defaultFilePath();
    const std::filesystem::path location = file.toStdString();
    std::filesystem::create_directories(location.parent_path());
    Preferences::registerDefaults();

    // A pipe without a writer: reading it would wait for ever.
    ASSERT_EQ(::mkfifo(location.c_str(), 0600), 0);
    auto store = std::make_shared<IniSettingsStore>(file);
    EXPECT_FALSE(store->usesFile());
    Preferences::setStore(store);
    EXPECT_EQ(Preferences::integer(Preferences::Key::largeFileMB), 500);
    // Without a usable file, a change still has to hold for as long as the store lives.
    Preferences::set(Preferences::Key::largeFileMB, std::int64_t{250});
    EXPECT_EQ(Preferences::integer(Preferences::Key::largeFileMB), 250);
    // The pipe is left as it was.
    struct stat st {};
    // Uses lstat so that the entry itself is examined, and the pipe is not opened.
    ASSERT_EQ(::lstat(location.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A link to an endless device.
    std::filesystem::remove(location);
    std::filesystem::create_symlink("/dev/zero", location);
    EXPECT_FALSE(IniSettingsStore(file).usesFile());

    // No file yet, or a regular one: the file is used.
    std::filesystem::remove(location);
    EXPECT_TRUE(IniSettingsStore(file).usesFile());
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
}
