/*
 * Checks how facts about the computer are read from system files, mostly against a fake root that
 * each test fills with just the files its case needs. The tests write files and links through
 * FakeRoot, then hand its SystemFiles to the probe, so the tree has to be complete before the
 * probe runs. Expected values often depend on one source winning over another, or on a source
 * being absent, so an extra file can change what a test proves. Parsers and formatters are tested
 * on plain values, and the last test reads the real machine.
 */
#include "core/model/DiskInfo.h"
#include "core/model/MacInfo.h"
#include "platform/ByteFormat.h"
#include "platform/CpuCores.h"
#include "platform/OsRelease.h"
#include "platform/RootVolume.h"
#include "platform/SystemFiles.h"
#include "support/FixtureHome.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// A fake system root: /proc, /sys, /etc and /dev files written below a temporary folder.
class FakeRoot {
public:
    FakeRoot()
        : files_(fixture_.root() / "system", {"kernel-node", "6.1.0-test", "x86_64"})
    {
        // Made at once, so that a test that writes nothing still probes an existing, empty root.
        fs::create_directories(files_.root());
    }
    const SystemFiles &files() const { return files_; }

    void write(const fs::path &absolute, const std::string &text) const
    {
        // at() puts the absolute path below the fake root. Joining the two with / would not do,
        // since an absolute right side replaces the left.
        const fs::path location = files_.at(absolute);
        fs::create_directories(location.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a probe can read it.
        std::ofstream(location, std::ios::binary) << text;
    }
    // The target is stored as written and need not exist: writeHybridLaptop links the EFI label to
    // a partition node it never creates.
    void link(const fs::path &absolute, const fs::path &target) const
    {
        const fs::path location = files_.at(absolute);
        fs::create_directories(location.parent_path());
        fs::create_symlink(target, location);
    }
    void mkdir(const fs::path &absolute) const { fs::create_directories(files_.at(absolute)); }

    // One CPU with its topology, as /sys/devices/system/cpu shows it.
    void cpu(int n, int core, std::optional<int> capacity = std::nullopt) const
    {
        // Package and die are 0 for each CPU, so the core number alone tells cores apart. Two CPUs
        // given the same core are two threads of it.
        const std::string folder = "/sys/devices/system/cpu/cpu" + std::to_string(n);
        write(folder + "/topology/physical_package_id", "0\n");
        write(folder + "/topology/die_id", "0\n");
        write(folder + "/topology/core_id", std::to_string(core) + "\n");
        if (capacity)
            write(folder + "/cpu_capacity", std::to_string(*capacity) + "\n");
    }

private:
    // Has to stay above files_: members are initialized in the order of declaration, and files_
    // takes its path from this one.
    FixtureHome fixture_;
    SystemFiles files_;
};

// A laptop with an Intel hybrid processor: four performance cores with two threads each
// and eight efficiency cores, on an NVMe disk with a labelled root volume.
void writeHybridLaptop(const FakeRoot &root)
{
    root.write("/etc/machine-info", "# set by hostnamectl\nPRETTY_HOSTNAME=\"Ada's Workstation\"\nCHASSIS=laptop\n");
    // Differs from the pretty name above, so the test shows which of the two wins.
    root.write("/proc/sys/kernel/hostname", "ada-ws\n");
    root.write("/sys/class/dmi/id/sys_vendor", "LENOVO\n");
    root.write("/sys/class/dmi/id/product_name", "20XW0055GE\n");
    // For this vendor the readable name is in the version and product_name holds a code. The test
    // expects the version as the model.
    root.write("/sys/class/dmi/id/product_version", "ThinkPad X1 Carbon Gen 9\n");
    // The runs of spaces in the first model name must come out as single spaces.
    root.write("/proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                "model name\t: 12th Gen Intel(R)  Core(TM)   i7-1260P\nflags\t\t: fpu vme\n\n"
                                "processor\t: 1\nmodel name\t: 12th Gen Intel(R) Core(TM) i7-1260P\n");
    root.write("/sys/devices/system/cpu/online", "0-15\n");
    // CPUs 0 to 7 get the cores 0, 0, 4, 4, 8, 8, 12, 12: four cores with two threads each.
    for (int cpu = 0; cpu < 8; ++cpu)
        root.cpu(cpu, (cpu / 2) * 4);
    // CPUs 8 to 15 get the cores 16 to 23, one each and clear of the numbers above. Together that
    // makes 4P + 8E from sixteen CPUs.
    for (int cpu = 8; cpu < 16; ++cpu)
        root.cpu(cpu, 8 + cpu);
    root.write("/sys/devices/cpu_core/cpus", "0-7\n");
    root.write("/sys/devices/cpu_atom/cpus", "8-15\n");
    // The size is hexadecimal: 0x8000000 bytes are 128 MiB, and 128 blocks of that make the 16 GiB
    // the test expects.
    root.write("/sys/devices/system/memory/block_size_bytes", "8000000\n");
    for (int block = 0; block < 128; ++block)
        root.mkdir("/sys/devices/system/memory/memory" + std::to_string(block));
    // Sits beside the blocks without being one. Counted as a block it would add another 128 MiB.
    root.mkdir("/sys/devices/system/memory/power");
    // MemTotal is about 15.33 GiB, less than the installed memory, so the expected 16 GiB can only
    // come from the blocks.
    root.write(
        "/proc/meminfo",
        "MemTotal:       16072316 kB\nMemFree:  100 kB\nSwapTotal:       2097148 kB\nSwapFree:        1048574 kB\n");
    root.write("/etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                                  "VERSION_ID=\"12\"\nID=debian\n");
    root.write("/proc/self/mounts", "sysfs /sys sysfs rw 0 0\n"
                                    "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
                                    "/dev/nvme0n1p1 /boot/efi vfat rw 0 0\n");
    root.write("/dev/nvme0n1p2", "");
    // The label's space is written as the four characters \x20 in the link name and must be
    // decoded. The label belongs to the root volume because the link leads to the same node as the
    // mount line.
    root.link("/dev/disk/by-label/Debian\\x20Home", "../../nvme0n1p2");
    root.link("/dev/disk/by-label/EFI", "../../nvme0n1p1");
    // The partition's folder lies inside the disk's, and the removable flag exists only on the
    // disk, one level up.
    const std::string disk = "/sys/devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1";
    root.write(disk + "/removable", "0\n");
    root.write(disk + "/nvme0n1p2/partition", "2\n");
    root.link("/sys/class/block/nvme0n1p2", "../../devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/nvme0n1p2");
    root.write("/proc/uptime", "12345.67 98765.43\n");
}
} // namespace

TEST(MacInfo, FillsEveryFieldFromAFakeRoot)
{
    FakeRoot root;
    writeHybridLaptop(root);
    const MacInfo info = MacInfo::load(root.files());
    EXPECT_EQ(info.computerName, "Ada's Workstation");
    EXPECT_EQ(info.modelName, "ThinkPad X1 Carbon Gen 9");
    EXPECT_EQ(info.chip, "12th Gen Intel(R) Core(TM) i7-1260P");
    EXPECT_EQ(info.performanceCores, 4);
    EXPECT_EQ(info.efficiencyCores, 8);
    EXPECT_EQ(info.cores(), "12-core CPU (4P + 8E)");
    EXPECT_EQ(info.memory, 16LL * 1024 * 1024 * 1024);
    EXPECT_EQ(formatMemoryBytes(info.memory), "16 GB");
    EXPECT_EQ(info.osVersion, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(info.volumeName, "Debian Home");
    EXPECT_EQ(info.fileSystem, "ext4");
    EXPECT_TRUE(info.isInternal);
    EXPECT_DOUBLE_EQ(info.uptime, 12345.67);
    EXPECT_EQ(info.swapTotal, 2097148LL * 1024);
    // Used swap is the total minus SwapFree, converted from kB to bytes.
    EXPECT_EQ(info.swapUsed, (2097148LL - 1048574) * 1024);
    // No Linux source: local snapshots, purgeable space and the APFS volume roles.
    EXPECT_EQ(info.snapshots, 0);
    EXPECT_EQ(info.purgeable, 0);
    EXPECT_EQ(info.systemVolumeUsed + info.prebootUsed + info.updateUsed + info.vmUsed + info.dataVolumeUsed, 0);
}

TEST(MacInfo, KeepsItsDefaultsOnAnEmptyRoot)
{
    FakeRoot root;
    const MacInfo defaults;
    const MacInfo info = MacInfo::load(root.files());
    EXPECT_EQ(info.computerName, "kernel-node"); // uname's node name
    EXPECT_EQ(info.modelName, "Computer");
    EXPECT_EQ(info.chip, "");
    EXPECT_EQ(info.cores(), "");
    EXPECT_EQ(info.memory, defaults.memory);
    // With no os-release file, the name falls back to the kernel release given to FakeRoot.
    EXPECT_EQ(info.osVersion, "Linux 6.1.0-test");
    EXPECT_EQ(info.volumeName, "Disk");
    EXPECT_EQ(info.fileSystem, "");
    EXPECT_TRUE(info.isInternal);
    EXPECT_GT(info.uptime, 0);
    EXPECT_EQ(info.swapTotal, 0);
}

TEST(MacInfo, WorksWithoutFirmwareTablesOrTopology)
{
    // A virtual machine or container: no /sys/class/dmi, no CPU topology, the root an
    // overlay without a device, the memory only in /proc/meminfo.
    FakeRoot root;
    // Three CPUs on two cores: the first two share core 0.
    root.write("/proc/cpuinfo", "processor : 0\nmodel name : AMD EPYC\nphysical id : 0\ncore id : 0\n\n"
                                "processor : 1\nmodel name : AMD EPYC\nphysical id : 0\ncore id : 0\n\n"
                                "processor : 2\nmodel name : AMD EPYC\nphysical id : 0\ncore id : 1\n");
    root.write("/proc/meminfo", "MemTotal: 1024 kB\n");
    // Only /proc/mounts exists here, not /proc/self/mounts, so this also covers the fallback
    // between them.
    root.write("/proc/mounts", "overlay / overlay rw,lowerdir=/a\\040b 0 0\n");
    root.write("/sys/class/dmi/README", ""); // the folder exists but holds no id
    const MacInfo info = MacInfo::load(root.files());
    EXPECT_EQ(info.modelName, "Computer");
    EXPECT_EQ(info.chip, "AMD EPYC");
    // One kind of core means no performance levels: no counts and no text.
    EXPECT_EQ(info.performanceCores, 0);
    EXPECT_EQ(info.efficiencyCores, 0);
    EXPECT_EQ(info.cores(), "");
    EXPECT_EQ(info.memory, 1024 * 1024);
    EXPECT_EQ(info.volumeName, "Disk");
    EXPECT_EQ(info.fileSystem, "overlay");
    EXPECT_TRUE(info.isInternal);
}

TEST(MacInfo, ArmBoardSplitsCoresByCapacityAndNamesItsModel)
{
    FakeRoot root;
    // The device tree ends the string with a NUL. The explicit length of 31 keeps it in the file,
    // and the model name must come out without it.
    root.write("/sys/firmware/devicetree/base/model", std::string("Raspberry Pi 5 Model B Rev 1.0\0", 31));
    root.write("/sys/devices/system/cpu/online", "0-5\n");
    // Four CPUs of capacity 446 and two of 1024, each its own core: the higher capacity counts as
    // performance, which gives 2P + 4E.
    for (int cpu = 0; cpu < 4; ++cpu)
        root.cpu(cpu, cpu, 446);
    for (int cpu = 4; cpu < 6; ++cpu)
        root.cpu(cpu, cpu, 1024);
    // A placeholder left in the firmware must not win over the device tree's model.
    root.write("/sys/class/dmi/id/product_name", "To Be Filled By O.E.M.\n");
    const MacInfo info = MacInfo::load(root.files());
    EXPECT_EQ(info.modelName, "Raspberry Pi 5 Model B Rev 1.0");
    EXPECT_EQ(info.cores(), "6-core CPU (2P + 4E)");
}

TEST(RootVolume, UsbDiskIsExternalAndLastRootMountWins)
{
    FakeRoot root;
    root.write("/proc/self/mounts", "/dev/sdb1 / vfat rw 0 0\n/dev/mapper/crypt / btrfs rw 0 0\n");
    root.write("/dev/dm-0", "");
    root.link("/dev/mapper/crypt", "../dm-0");
    root.link("/dev/disk/by-label/Stick", "/dev/dm-0"); // absolute links start at the fake root
    root.mkdir("/sys/devices/virtual/block/dm-0/slaves");
    // The encrypted volume is a virtual device with no disk above it. The way to the hardware goes
    // through slaves to sda2 and on to the disk sda.
    root.link("/sys/devices/virtual/block/dm-0/slaves/sda2", "../../../../pci0000:00/usb2/2-1/block/sda/sda2");
    root.link("/sys/class/block/dm-0", "../../devices/virtual/block/dm-0");
    root.link("/sys/class/block/sda2", "../../devices/pci0000:00/usb2/2-1/block/sda/sda2");
    // The flag says not removable, so the external result has to come from the USB part of the
    // device path.
    root.write("/sys/devices/pci0000:00/usb2/2-1/block/sda/removable", "0\n");
    root.write("/sys/devices/pci0000:00/usb2/2-1/block/sda/sda2/partition", "2\n");
    const auto volume = RootVolume::probe(root.files());
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->fileSystem, "btrfs");
    EXPECT_EQ(volume->label, "Stick");
    EXPECT_EQ(volume->isInternal, false);
}

TEST(RootVolume, RemovableFlagOfTheHoldingDisk)
{
    FakeRoot root;
    root.write("/proc/mounts", "/dev/mmcblk0p2 / ext4 rw 0 0\n");
    root.write("/dev/mmcblk0p2", "");
    root.link("/sys/class/block/mmcblk0p2", "../../devices/platform/mmc/block/mmcblk0/mmcblk0p2");
    // No USB in this path: here the flag alone makes the disk external, and it is set on the disk,
    // not on the partition.
    root.write("/sys/devices/platform/mmc/block/mmcblk0/removable", "1\n");
    root.write("/sys/devices/platform/mmc/block/mmcblk0/mmcblk0p2/partition", "2\n");
    const auto volume = RootVolume::probe(root.files());
    ASSERT_TRUE(volume);
    // There is no by-label folder, so the label is absent, not empty.
    EXPECT_EQ(volume->label, std::nullopt);
    EXPECT_EQ(volume->isInternal, false);
}

TEST(SystemFiles, ResolveStaysInsideTheRootAndStopsLoops)
{
    FakeRoot root;
    root.link("/a", "/b/../c");
    root.mkdir("/c");
    root.link("/loop1", "loop2");
    root.link("/loop2", "loop1");
    // /a is replaced by /b/../c, the .. takes b away again, and x is appended. Neither /b nor x
    // has to exist.
    EXPECT_EQ(root.files().resolve("/a/x"), fs::path("/c/x"));
    // Going up from the root stays at the root, as on a real system.
    EXPECT_EQ(root.files().resolve("/../../etc"), fs::path("/etc"));
    EXPECT_EQ(root.files().resolve("/loop1"), std::nullopt);
}

TEST(CpuCores, CpuListsAndCpuInfoCount)
{
    EXPECT_EQ(parseCpuList("0-3,8,10-11\n"), (std::vector<int>{0, 1, 2, 3, 8, 10, 11}));
    EXPECT_EQ(parseCpuList("0"), (std::vector<int>{0}));
    EXPECT_EQ(parseCpuList(""), std::vector<int>{});
    EXPECT_EQ(parseCpuList("0-1,5-3,7"), (std::vector<int>{0, 1})); // stops at a bad range
    // An oversized range gives an empty list instead of a hundred million entries.
    EXPECT_EQ(parseCpuList("0-99999999"), std::vector<int>{});

    FakeRoot root;
    root.write("/proc/cpuinfo", "processor : 0\nprocessor : 1\nprocessor : 2\n");
    EXPECT_EQ(CpuCores::count(root.files()), (CpuCores{0, 0})); // no levels known

    // An ordinary processor: every core alike, so no performance levels.
    root.write("/sys/devices/system/cpu/online", "0-3\n");
    // The cores are 0, 0, 1, 1. Package and die files are left out, unlike in cpu(), and the
    // numbers have no line end.
    for (int cpu = 0; cpu < 4; ++cpu)
        root.write("/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/topology/core_id", std::to_string(cpu / 2));
    EXPECT_EQ(CpuCores::count(root.files()), (CpuCores{0, 0}));
}

TEST(OsRelease, ParsesQuotingAndPicksTheName)
{
    // The line without an equals sign and the value with an open quote are skipped, and the fields
    // around them still count.
    const auto fields = OsRelease::parse("# comment\nNAME=\"Fedora Linux\"\nVERSION_ID=40\n"
                                         "VARIANT='Work station'\nBAD LINE\nESCAPED=\"a \\\"b\\\" \\$c\"\n"
                                         "OPEN=\"never closed\n");
    EXPECT_EQ(fields.at("NAME"), "Fedora Linux");
    EXPECT_EQ(fields.at("VERSION_ID"), "40");
    EXPECT_EQ(fields.at("VARIANT"), "Work station");
    EXPECT_EQ(fields.at("ESCAPED"), "a \"b\" $c");
    EXPECT_EQ(fields.count("OPEN"), 0u);
    EXPECT_EQ(OsRelease::displayName(fields), "Fedora Linux 40");
    EXPECT_EQ(OsRelease::displayName({{"ID", "arch"}}), "arch");
    // A blank PRETTY_NAME counts as missing, so the next choice is used.
    EXPECT_EQ(OsRelease::displayName({{"PRETTY_NAME", " "}, {"NAME", "Alpine"}}), "Alpine");
    // A version alone names no system.
    EXPECT_EQ(OsRelease::displayName({{"VERSION_ID", "1"}}), std::nullopt);
}

TEST(MacInfo, CoresTextAndPurgeableSpace)
{
    MacInfo info;
    info.performanceCores = 8;
    info.efficiencyCores = 4;
    EXPECT_EQ(info.cores(), "12-core CPU (8P + 4E)");
    info.performanceCores = 0;
    info.efficiencyCores = 0;
    EXPECT_EQ(info.cores(), "");

    // The third number minus the second, never below zero: 55 - 40 = 15, while 10 - 40 gives 0.
    EXPECT_EQ(MacInfo::purgeableSpace({100, 40, 55}), 15);
    EXPECT_EQ(MacInfo::purgeableSpace({100, 40, 40}), 0);
    EXPECT_EQ(MacInfo::purgeableSpace({100, 40, 10}), 0);
}

TEST(MemoryFormat, MemoryStyleTable)
{
    // 1'048'575 is one byte short of a megabyte and must round up into the next unit, not read as
    // 1024 KB. At most two decimals stay, without trailing zeros: 15.327 becomes 15.33 and 8.00
    // becomes 8.
    const std::pair<std::int64_t, const char *> cases[] = {
        {0, "Zero KB"},      {1, "1 byte"},           {1023, "1023 bytes"}, {1024, "1 KB"},
        {1'048'575, "1 MB"}, {1'572'864, "1.5 MB"},   {8LL << 30, "8 GB"},  {16'457'252'864, "15.33 GB"},
        {1LL << 40, "1 TB"}, {-(1LL << 30), "-1 GB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(formatMemoryBytes(bytes), text) << bytes;
}

TEST(MacInfo, SmokeOnThisMachine)
{
    // The real root has no known values, so only limits that hold on an ordinary Linux machine are
    // checked.
    const MacInfo info = MacInfo::load();
    EXPECT_FALSE(info.computerName.empty());
    EXPECT_GT(info.memory, 0);
    EXPECT_GT(info.uptime, 0);
    EXPECT_FALSE(info.osVersion.empty());
    EXPECT_GE(info.performanceCores, 0);
    EXPECT_FALSE(info.volumeName.empty());
    EXPECT_FALSE(info.fileSystem.empty());
    EXPECT_GE(info.swapTotal, info.swapUsed);
    // Printed for a person to compare with the machine; no check depends on it.
    std::cout << "computer: " << info.computerName << " | " << info.modelName << " | " << info.chip << " | "
              << info.cores() << " | " << formatMemoryBytes(info.memory) << " | " << info.osVersion << " | "
              << info.volumeName << " (" << info.fileSystem << ", " << (info.isInternal ? "internal" : "external")
              << ")\n";
}
