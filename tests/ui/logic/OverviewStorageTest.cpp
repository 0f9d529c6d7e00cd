#include "ui/logic/overview/StorageSegments.h"

#include <gtest/gtest.h>

using namespace Overview;

TEST(OverviewStorage, FiveSegmentsWithOtherUsedAsTheRemainder)
{
    const DiskInfo disk{1'000'000'000'000, 400'000'000'000, 400'000'000'000};
    const auto segments = storageSegments(disk, 50'000'000'000, 10'000'000'000, 40'000'000'000);
    ASSERT_EQ(segments.size(), 5u);
    const char *ids[] = {"used", "safe", "caution", "review", "free"};
    const char *labels[] = {"Other used", "Safe to clean", "Caution", "Review", "Free"};
    const std::int64_t bytes[] = {500'000'000'000, 50'000'000'000, 10'000'000'000, 40'000'000'000, 400'000'000'000};
    const double widths[] = {249, 23.1, 3.02, 18.08, 198.8};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(segments[i].id, ids[i]);
        EXPECT_EQ(segments[i].label, labels[i]);
        EXPECT_EQ(segments[i].bytes, bytes[i]);
        EXPECT_NEAR(segmentWidth(segments[i].bytes, disk.total, 502), widths[i], 1e-9) << ids[i];
    }
    EXPECT_EQ(segments[0].color, (RgbColor{148, 163, 184}));
    EXPECT_FALSE(segments[4].color.has_value()); // free space is drawn in the text colour
    EXPECT_EQ(segmentHelp(segments[2]), "Caution · 10 GB");
}

TEST(OverviewStorage, OtherUsedNeverGoesBelowZero)
{
    // Found items larger than the used space.
    const DiskInfo disk{100, 40, 40};
    const auto segments = storageSegments(disk, 50, 20, 10);
    EXPECT_EQ(segments[0].bytes, 0);
    EXPECT_EQ(segmentWidth(segments[0].bytes, disk.total, 500), 0); // no floor for nothing
}

TEST(OverviewStorage, WidthFloorAndUnreadableVolume)
{
    // A single byte still shows; nothing shows nothing.
    EXPECT_EQ(segmentWidth(1, 1'000'000'000'000, 500), 3);
    EXPECT_EQ(segmentWidth(0, 1'000'000'000'000, 500), 0);
    // An unknown total divides by 1: all zero figures draw nothing, the five entries remain.
    const auto segments = storageSegments({0, 0, 0}, 0, 0, 0);
    ASSERT_EQ(segments.size(), 5u);
    for (const StorageSegment &segment : segments)
        EXPECT_EQ(segmentWidth(segment.bytes, 0, 500), 0) << segment.id.toStdString();
    // Figures without a total are measured against 1 byte and the capsule clips the excess.
    EXPECT_EQ(segmentWidth(10, 0, 500), 4998);
}
