// A home on an overlay whose layers lie on other file systems, as live sessions and containers
// give one: its files report the device of the layer they lie in, its folders the overlay's own.
// Such a file is no mount point: it is offered and taken like any other.
#include "core/model/Preferences.h"
#include "core/scan/LargeFileScan.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/SafeRemove.h"
#include "platform/Trash.h"
#include "platform/TrashLocation.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/PlacesTest.h"
#include "support/TemporaryMount.h"
#include "support/TemporaryOverlay.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

dev_t deviceOf(const fs::path &location)
{
    struct stat st {};
    ::lstat(location.c_str(), &st);
    return st.st_dev;
}

} // namespace

class OverlayHome : public PlacesTest {};

TEST_F(OverlayHome, FilesThatReportTheirLayersDeviceAreOfferedAndTakenLikeAnyOther)
{
    FixtureHome home;
    const fs::path lower = home.root() / "lower";
    writeFileAt(lower / "Downloads/movie.mkv", 2'000'000);
    writeFileAt(lower / "Documents/old/notes.txt", 10);
    const fs::path scratch = home.root() / "scratch";
    fs::create_directories(scratch);
    const TemporaryOverlay overlay(lower, scratch, home.path());
    if (!overlay.mounted())
        GTEST_SKIP() << "mounting is refused here";
    const fs::path movie = home / "Downloads/movie.mkv";
    const fs::path fresh = home.writeFile("Downloads/fresh.iso", 10); // in the upper layer
    const fs::path notes = home / "Documents/old/notes.txt";
    ASSERT_NE(deviceOf(movie), deviceOf(home / "Downloads"));
    ASSERT_NE(deviceOf(fresh), deviceOf(home / "Downloads"));

    const std::string mountInfo = MountPoint::currentMountInfo();
    for (const fs::path &location : {movie, fresh, notes, home / "Documents/old", home / "Downloads"})
        EXPECT_TRUE(HomeWay::isPlain(location, mountInfo)) << location;
    {
        // What is really mounted inside the overlay's home is still told apart.
        const fs::path mounted = home.mkdir("Documents/mounted");
        const TemporaryMount tmpfs(mounted);
        ASSERT_TRUE(tmpfs.mounted());
        home.writeFile("Documents/mounted/inside.bin", 10);
        const std::string withMount = MountPoint::currentMountInfo();
        EXPECT_FALSE(HomeWay::isPlain(mounted, withMount));
        EXPECT_FALSE(HomeWay::isPlain(home / "Documents", withMount));
        EXPECT_FALSE(HomeWay::isPlain(home / "Documents/mounted/inside.bin", withMount));
    }

    Preferences::set(Preferences::Key::largeFileMB, std::int64_t{1});
    EXPECT_EQ(ids(Scanner::scanLargeFiles()), std::vector<std::string>{"file:" + movie.native()});

    std::error_code error;
    const auto trashed = Trash::moveToTrash(movie, error);
    ASSERT_TRUE(trashed) << error.message();
    EXPECT_EQ(*trashed, *TrashLocation::filesFolder() / "movie.mkv");
    EXPECT_TRUE(Trash::moveToTrash(fresh, error)) << error.message();
    EXPECT_FALSE(SafeRemove::remove(notes));
    EXPECT_FALSE(fs::exists(movie));
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_FALSE(fs::exists(notes));
}
