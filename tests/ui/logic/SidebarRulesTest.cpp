/*
 * Covers the sidebar's rules apart from any widget: what stands at the end of a row, how rows are
 * grouped, where a key press leads, and what the disk strip shows. Categories tie the first three
 * together, as the sections list them in the same order in which the arrow keys walk through them.
 * The disk strip stands apart and is worked out from the disk's figures and an optional volume
 * name.
 */
#include "ui/logic/sidebar/DiskStrip.h"
#include "ui/logic/sidebar/SidebarKeys.h"
#include "ui/logic/sidebar/SidebarSections.h"
#include "ui/logic/sidebar/SidebarTrailing.h"

#include <gtest/gtest.h>

namespace {

using Kind = SidebarTrailing::Kind;

TEST(SidebarTrailingTest, SpinnerWhileScanningThenTotalOnlyForFindings)
{
    struct Case {
        Category category;
        bool scanning;
        std::int64_t total;
        // An empty initializer in the table means a default value, which stands for a row with
        // nothing at its end.
        SidebarTrailing expected;
    };
    const Case cases[] = {
        // A scanning category shows the spinner even when items of an earlier scan remain.
        {Category::caches, true, 5'000'000, {Kind::spinner, {}}},
        {Category::largeFiles, true, 0, {Kind::spinner, {}}},
        {Category::caches, false, 1'500'000, {Kind::total, "1.5 MB"}},
        {Category::duplicates, false, 1, {Kind::total, "1 byte"}},
        // Nothing found: no trailing text at all, not "Zero KB".
        {Category::projects, false, 0, {}},
        // The dashboard rows never carry a total.
        {Category::overview, false, 9'000'000, {}},
        {Category::spaceMap, false, 9'000'000, {}},
    };
    // Scanning is decided before the total, and a total appears only when it is above zero and the
    // category holds findings. That is why 5,000,000 bytes give a spinner in the first row and
    // 9,000,000 give nothing for the overview.
    for (const Case &c : cases)
        EXPECT_EQ(sidebarTrailing(c.category, c.scanning, c.total), c.expected) << rawValue(c.category);
}

TEST(SidebarSectionsTest, ThreeSectionsCoverEveryScreenButSettings)
{
    const auto &sections = sidebarSections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].header, "Dashboard");
    EXPECT_EQ(sections[1].header, "Clean");
    EXPECT_EQ(sections[2].header, "Manage");
    std::vector<Category> listed;
    for (const auto &section : sections)
        listed.insert(listed.end(), section.categories.begin(), section.categories.end());
    // Dropping the last category is right only while settings stands last in the full list. The
    // vectors are compared in order, so a category that is missing, listed twice or moved to
    // another section fails the test.
    std::vector<Category> expected(Categories::all().begin(), Categories::all().end() - 1);
    EXPECT_EQ(listed, expected);
}

TEST(SidebarKeysTest, ArrowsStepAndHomeAndEndJumpWithSettingsLast)
{
    struct Case {
        std::optional<Category> route;
        int key;
        std::optional<Category> expected;
    };
    // Two results look alike but differ: at either end an arrow returns the current row, so the
    // key is taken and nothing moves, while no value means the key is not one the sidebar handles.
    // Without a current row, Down enters at the first row and Up at the last.
    const Case cases[] = {
        {Category::overview, Qt::Key_Down, Category::spaceMap},
        {Category::spaceMap, Qt::Key_Down, Category::caches}, // across a section's header
        {Category::caches, Qt::Key_Up, Category::spaceMap},
        {Category::overview, Qt::Key_Up, Category::overview},
        {Category::largeFiles, Qt::Key_Down, Category::settings},
        {Category::settings, Qt::Key_Down, Category::settings},
        {Category::settings, Qt::Key_Up, Category::largeFiles},
        {Category::projects, Qt::Key_Home, Category::overview},
        {Category::projects, Qt::Key_End, Category::settings},
        {Category::settings, Qt::Key_Home, Category::overview},
        {std::nullopt, Qt::Key_Down, Category::overview},
        {std::nullopt, Qt::Key_Up, Category::settings},
        {std::nullopt, Qt::Key_End, Category::settings},
        {Category::caches, Qt::Key_Right, std::nullopt},
        {Category::caches, Qt::Key_PageDown, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sidebarRowForKey(c.route, c.key), c.expected)
            << (c.route ? rawValue(*c.route) : "none") << " key " << std::hex << c.key;
    }
}

TEST(DiskStripTest, FractionToneAndTexts)
{
    using Tone = DiskStrip::Tone;
    struct Case {
        DiskInfo disk;
        double fraction;
        Tone tone;
        const char *free;
    };
    // The fraction is the used share, 1 - available / total. The tone comes from the exact
    // figures, not from the rounded text: a tenth of 999,999,999,999 is 99,999,999,999.9, so
    // 99,999,999,999 free is just below it and warm, though the text reads "100 GB free". A total
    // of zero or less must not be divided by.
    const Case cases[] = {
        // Exactly a tenth free is not "below a tenth": accent.
        {{1'000'000'000, 100'000'000, 0}, 0.9, Tone::accent, "100 MB free"},
        {{1'000'000'000'000, 100'000'000'000, 0}, 0.9, Tone::accent, "100 GB free"},
        // 9.99 % free is: warm.
        {{1'000'000'000'000, 99'900'000'000, 0}, 0.9001, Tone::warm, "99.9 GB free"},
        // One byte short of a tenth on an odd total.
        {{999'999'999'999, 99'999'999'999, 0}, 1.0 - 99'999'999'999.0 / 999'999'999'999.0, Tone::warm, "100 GB free"},
        {{1'000, 1'000, 0}, 0.0, Tone::accent, "1 KB free"},
        // Unreadable figures: a full warm bar and zero free.
        {{0, 0, 0}, 1.0, Tone::warm, "Zero KB free"},
        {{0, 5'000, 0}, 1.0, Tone::warm, "5 KB free"},
        {{-1, 0, 0}, 1.0, Tone::warm, "Zero KB free"},
    };
    for (const Case &c : cases) {
        const DiskStrip strip = diskStrip(c.disk, std::nullopt);
        // Compares with a tolerance of a few units in the last place, since the fraction comes
        // from a floating-point division.
        EXPECT_DOUBLE_EQ(strip.fraction, c.fraction) << c.disk.total << " " << c.disk.available;
        EXPECT_EQ(strip.tone, c.tone) << c.disk.total << " " << c.disk.available;
        EXPECT_EQ(strip.freeText, c.free);
    }
}

TEST(DiskStripTest, VolumeNameComesFromTheProbeOnceItAnswered)
{
    EXPECT_EQ(diskStrip({}, std::nullopt).volume, "Disk");
    // Until the probe has answered there is no MacInfo at all, and a neutral word takes the place
    // of the name.
    MacInfo mac;
    mac.volumeName = "Data";
    EXPECT_EQ(diskStrip({}, mac).volume, "Data");
}

} // namespace
