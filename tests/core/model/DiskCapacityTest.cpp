#include "core/model/DiskInfo.h"
#include "core/scan/Shell.h"
#include "platform/Volume.h"
#include "support/FixtureHome.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace fs = std::filesystem;

TEST(Volume, CapacityIsWhatTheUserCanFill)
{
    struct Case {
        const char *name;
        std::uint64_t blocks, freeBlocks, availableBlocks, fragmentSize;
        std::int64_t total, available;
    };
    constexpr std::int64_t gib = 1024LL * 1024 * 1024;
    const Case cases[] = {
        // A stock ext4 keeps 5% for root: that share is neither free nor used.
        {"5% kept for root", 1000, 600, 550, 4096, 950 * 4096, 550 * 4096},
        {"nothing kept", 1000, 600, 600, 4096, 1000 * 4096, 600 * 4096},
        // The reserve alone is left: the disk is full for the user.
        {"full", 1000, 50, 0, 4096, 950 * 4096, 0},
        {"empty", 1000, 1000, 950, 1024, 950 * 1024, 950 * 1024},
        // More free than all blocks: nothing counts as used.
        {"inconsistent figures", 100, 120, 90, 4096, 90 * 4096, 90 * 4096},
        {"no blocks", 0, 0, 0, 4096, 0, 0},
        // 64 TiB in 4 KiB blocks stays exact.
        {"large", 16ULL << 30, 8ULL << 30, 7ULL << 30, 4096, 60 * 1024 * gib, 28 * 1024 * gib},
    };
    for (const Case &c : cases) {
        const VolumeCapacity capacity = Volume::fromFigures(c.blocks, c.freeBlocks, c.availableBlocks, c.fragmentSize);
        EXPECT_EQ(capacity.total, c.total) << c.name;
        EXPECT_EQ(capacity.available, c.available) << c.name;
        EXPECT_EQ(capacity.availableImportant, c.available) << c.name;
    }
}

// A home on an ext4 volume that keeps half its blocks for root: the used space (capacity minus
// free) is what the volume holds, as `df` shows it, not the reserve.
TEST(DiskInfo, TheBlocksKeptForRootAreNotCountedAsUsed)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "mounting needs root";
    FixtureHome home;
    const fs::path image = home.root() / "volume.img";
    writeFileAt(image, 0);
    fs::resize_file(image, 8 * 1024 * 1024);
    if (!Shell::run("/usr/sbin/mkfs.ext4", {"-q", "-F", "-m", "50", image.native()}))
        GTEST_SKIP() << "mkfs.ext4 is not available";
    const fs::path mounted = home.root() / "volume";
    fs::create_directory(mounted);
    if (!Shell::run("/usr/bin/mount", {"-o", "loop", image.native(), mounted.native()}))
        GTEST_SKIP() << "loop mounts are not allowed here";
    struct statvfs figures {};
    const int read = ::statvfs(mounted.c_str(), &figures);
    DiskInfo info;
    {
        ScopedEnvironment homeVariable("HOME", mounted.native());
        info = DiskInfo::current();
    }
    ::umount2(mounted.c_str(), MNT_DETACH);

    ASSERT_EQ(read, 0);
    const auto size = static_cast<std::int64_t>(figures.f_frsize);
    const auto used = static_cast<std::int64_t>(figures.f_blocks - figures.f_bfree) * size;
    const auto available = static_cast<std::int64_t>(figures.f_bavail) * size;
    ASSERT_GT(figures.f_bfree, figures.f_bavail + figures.f_blocks / 3) << "the reserve was not made";
    EXPECT_EQ(info.available, available);
    EXPECT_EQ(info.total - info.available, used);
    EXPECT_EQ(info.total, used + available);
}
