#include "ui/logic/confirm/ResultCardContent.h"

#include <gtest/gtest.h>

TEST(ResultCardContent, ApfsNoteThreshold)
{
    struct Case {
        std::int64_t before, after, expected, trashed, evicted;
        bool note;
    };
    const std::vector<Case> cases{
        // 0.8 GB measured + 0.5 GB tolerance < 2 GB expected.
        {10'000'000'000, 10'800'000'000, 2'000'000'000, 0, 0, true},
        // 1.5 GB + 0.5 GB equals 2 GB: no note (strictly less is needed).
        {10'000'000'000, 11'500'000'000, 2'000'000'000, 0, 0, false},
        // Everything went to the Trash: nothing was expected to leave at once.
        {10'000'000'000, 10'000'000'000, 2'000'000'000, 2'000'000'000, 0, false},
        // Evicted bytes are not expected on disk either.
        {10'000'000'000, 10'000'000'000, 2'000'000'000, 0, 1'600'000'000, false},
        {10'000'000'000, 10'000'000'000, 2'000'000'000, 0, 1'400'000'000, true},
        // A shrinking disk counts as no gain, not as a negative one.
        {10'000'000'000, 9'000'000'000, 600'000'000, 0, 0, true},
    };
    for (const Case &c : cases) {
        CleanResult r;
        r.freeBefore = c.before;
        r.freeAfter = c.after;
        r.expectedSize = c.expected;
        r.trashedSize = c.trashed;
        r.evictedSize = c.evicted;
        EXPECT_EQ(ResultCardContent::needsApfsNote(r), c.note) << c.after << " " << c.expected;
        EXPECT_EQ(ResultCardContent::of(r, false).apfsNote.has_value(), c.note);
    }
}

TEST(ResultCardContent, RowsFollowTheirConditions)
{
    CleanResult r;
    r.freeBefore = 10'000'000'000;
    r.freeAfter = 9'000'000'000;
    r.cleaned = {"a"};
    r.expectedSize = 0;

    // Nothing to say and no headline: an empty card.
    EXPECT_TRUE(ResultCardContent::of(r, false).isEmpty());

    // Headline never shows a negative figure; the wording stays "items" for one.
    auto withHeadline = ResultCardContent::of(r, true);
    ASSERT_TRUE(withHeadline.headline);
    EXPECT_EQ(withHeadline.headline->title, "Freed Zero KB on disk");
    EXPECT_EQ(withHeadline.headline->measurement,
              QString::fromUtf8("Measured on your disk: 10 GB → 9 GB free · 1 items cleaned"));

    // Trash row even when the trashed size is 0.
    r.trashed = {"/home/a/.local/share/Trash/files/x"};
    auto content = ResultCardContent::of(r, false);
    EXPECT_FALSE(content.headline);
    EXPECT_EQ(content.trashLine, QString("Zero KB is in the Trash and still takes space."));
    EXPECT_FALSE(content.icloudLine);

    r.trashedSize = 3'000'000'000;
    r.evictedSize = 1;
    content = ResultCardContent::of(r, false);
    EXPECT_EQ(content.trashLine, QString("3 GB is in the Trash and still takes space."));
    EXPECT_EQ(content.icloudLine, QString("1 byte of iCloud files now live only in iCloud."));

    // Every failure its own line, identical ones included, in the recorded order.
    r.failures = {{"Cache", "gone wrong"}, {"Movie", "Permission denied"}, {"Cache", "gone wrong"}};
    content = ResultCardContent::of(r, false);
    EXPECT_EQ(content.failureLines,
              (std::vector<QString>{"Cache: gone wrong", "Movie: Permission denied", "Cache: gone wrong"}));
}

TEST(ResultCardContent, MeasuredFreedAfterTheTrashWasFreed)
{
    CleanResult r;
    r.freeBefore = 10'000'000'000;
    r.freeAfter = 10'500'000'000;
    EXPECT_EQ(ResultCardContent::measuredFreed(r), 500'000'000);
    r.freeAfter = 13'000'000'000;
    EXPECT_EQ(ResultCardContent::of(r, true).headline->title, "Freed 3 GB on disk");
}
