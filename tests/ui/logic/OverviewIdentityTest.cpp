/*
 * Checks how facts about the computer become a name, a subtitle, a row of chips and an uptime
 * text. One sample record feeds the first three tests, which take their own copy and blank fields
 * to see what drops out. The uptime text is also tested directly with raw seconds.
 */
#include "platform/ByteFormat.h"
#include "ui/logic/overview/MacIdentityText.h"
#include "ui/logic/text/Duration.h"

#include <gtest/gtest.h>

using namespace Overview;

namespace {
MacInfo sample()
{
    MacInfo info;
    info.computerName = "studio";
    info.modelName = "ThinkStation P3";
    info.chip = "Intel Xeon W-2400";
    info.osVersion = "Debian GNU/Linux 12";
    // The LL suffix keeps the product in 64 bits, as 2^35 overflows a 32-bit int. The chip reads
    // "32 GB", so memory is counted in steps of 1024.
    info.memory = 32LL * 1024 * 1024 * 1024;
    info.performanceCores = 8;
    info.efficiencyCores = 4;
    info.volumeName = "root";
    info.fileSystem = "ext4";
    info.isInternal = true;
    // Three days, five hours and 59 seconds; the chip shows only "3d 5h".
    info.uptime = 3 * 86'400 + 5 * 3'600 + 59;
    return info;
}
} // namespace

TEST(OverviewIdentity, NameFallsBackToTheHostThenYourComputer)
{
    EXPECT_EQ(macName(sample(), "host"), "studio");
    EXPECT_EQ(macName(std::nullopt, "host"), "host");
    EXPECT_EQ(macName(std::nullopt, ""), "Your Computer");
}

TEST(OverviewIdentity, SubtitleLeavesOutEmptyParts)
{
    MacInfo info = sample();
    EXPECT_EQ(macSubtitle(info), "ThinkStation P3 · Intel Xeon W-2400 · Debian GNU/Linux 12");
    info.chip.clear();
    // An empty middle part takes its separator with it, so no doubled dot is left.
    EXPECT_EQ(macSubtitle(info), "ThinkStation P3 · Debian GNU/Linux 12");
    info.modelName.clear();
    info.osVersion.clear();
    EXPECT_EQ(macSubtitle(info), "");
}

TEST(OverviewIdentity, FactChipsInOrder)
{
    MacInfo info = sample();
    std::vector<MacSpec> specs = macSpecs(info);
    ASSERT_EQ(specs.size(), 4u);
    EXPECT_EQ(specs[0], (MacSpec{"memorychip", "32 GB memory"}));
    EXPECT_EQ(specs[1], (MacSpec{"cpu", "12-core CPU (8P + 4E)"}));
    EXPECT_EQ(specs[2], (MacSpec{"internaldrive", "root · ext4 · Internal SSD"}));
    EXPECT_EQ(specs[3], (MacSpec{"clock.arrow.circlepath", "Up 3d 5h"}));

    // No cores known: three chips. An external volume says so; an unknown file system is left out.
    info.performanceCores = 0;
    // With both counts at 0 the CPU chip goes and later chips move up, so the volume is now at
    // index 1.
    info.efficiencyCores = 0;
    info.isInternal = false;
    info.fileSystem.clear();
    specs = macSpecs(info);
    ASSERT_EQ(specs.size(), 3u);
    EXPECT_EQ(specs[0].symbol, "memorychip");
    EXPECT_EQ(specs[1].text, "root · External");
    EXPECT_EQ(specs[2].symbol, "clock.arrow.circlepath");
}

TEST(OverviewIdentity, UptimeSwitchesToDaysOnlyPastOneDay)
{
    struct Case {
        double seconds;
        const char *text;
    };
    // Smaller units are cut off, not rounded: 18,750 seconds is 5h 12m 30s and reads "5h 12m", and
    // 59 seconds reads "0m". Negative and non-finite values give an empty text.
    const Case cases[] = {
        {86'399, "23h 59m"},
        {86'400, "24h"}, // exactly a day still reads in hours and minutes
        {86'400.5, "1d"},
        {90'000, "1d 1h"},
        {3'600 * 5 + 60 * 12 + 30, "5h 12m"},
        {59, "0m"},
        {0, "0m"},
        {600, "10m"},
        {-1, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(uptimeDuration(c.seconds), c.text) << c.seconds;
}
