#include "ui/logic/overview/StorageSegments.h"
#include "ui/pages/overview/StorageBar.h"
#include "ui/style/Motion.h"

#include <gtest/gtest.h>

namespace {

// The segment the bar shows at the middle of where each segment should now stand.
std::vector<int> segmentsAtTargets(const StorageBar &bar, std::int64_t total)
{
    std::vector<int> found;
    double x = 0;
    for (const auto &segment : bar.segments()) {
        const double width = Overview::segmentWidth(segment.bytes, total, bar.width());
        if (width > 0)
            found.push_back(bar.segmentAt(QPoint(static_cast<int>(x + width / 2), 7)));
        x += width + 2;
    }
    return found;
}

} // namespace

TEST(OverviewStorageBar, EveryChangeSettlesOnTheNewWidthsWithMotionOff)
{
    Motion::setEnabled(false);
    StorageBar bar;
    bar.resize(502, bar.heightForWidth(502));
    const DiskInfo disk{1'000'000'000'000, 400'000'000'000, 400'000'000'000};
    // Several changes in a row, as a scan delivers them: each must land, not just the first.
    bar.setFigures(disk, 0, 0, 0);
    bar.setFigures(disk, 50'000'000'000, 0, 0);
    bar.setFigures(disk, 50'000'000'000, 10'000'000'000, 40'000'000'000);
    EXPECT_EQ(segmentsAtTargets(bar, disk.total), (std::vector<int>{0, 1, 2, 3, 4}));
    Motion::setEnabled(true);
}
