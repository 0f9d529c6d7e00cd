#include "ui/logic/confirm/DoneTexts.h"

#include <gtest/gtest.h>

namespace {
CleanResult measured(std::int64_t before, std::int64_t after)
{
    CleanResult r;
    r.freeBefore = before;
    r.freeAfter = after;
    return r;
}

std::vector<CleanResult::Item> items(std::initializer_list<std::int64_t> sizes)
{
    std::vector<CleanResult::Item> out;
    for (std::int64_t s : sizes)
        out.push_back({"item" + std::to_string(out.size()), s});
    return out;
}
} // namespace

TEST(DoneTexts, HeadlineCountsOnlyTheMeasuredGain)
{
    struct Case {
        std::int64_t before, after;
        const char *headline;
        const char *line;
    };
    const std::vector<Case> cases{
        {10'000'000'000, 12'500'000'000, "Freed 2.5 GB", "Free space: 10 GB → 12.5 GB · measured on disk"},
        {10'000'000'000, 10'000'000'000, "Cleaning finished", "Free space: 10 GB → 10 GB · measured on disk"},
        {10'000'000'000, 9'000'000'000, "Cleaning finished", "Free space: 10 GB → 9 GB · measured on disk"},
        {0, 1, "Freed 1 byte", "Free space: Zero KB → 1 byte · measured on disk"},
    };
    for (const Case &c : cases) {
        CleanResult r = measured(c.before, c.after);
        r.expectedSize = 50'000'000'000; // the expected size plays no part
        EXPECT_EQ(DoneTexts::headline(r), QString::fromUtf8(c.headline));
        EXPECT_EQ(DoneTexts::freeSpaceLine(r), QString::fromUtf8(c.line));
    }
}

TEST(DoneTexts, CleanedListEightLargestThenTheRest)
{
    CleanResult r;
    r.cleanedItems = items({5, 1, 9, 3, 7, 2, 8, 4, 6, 10, 11});
    auto list = DoneTexts::cleanedList(r);
    ASSERT_EQ(list.rows.size(), 8u);
    EXPECT_EQ(list.rest, 3u);
    EXPECT_EQ(list.rows.front().size, 11);
    EXPECT_EQ(list.rows.back().size, 4);
    EXPECT_EQ(DoneTexts::remainderLine(list.rest), "+ 3 more");

    r.cleanedItems = items({1, 2, 3, 4, 5, 6, 7, 8});
    list = DoneTexts::cleanedList(r);
    EXPECT_EQ(list.rows.size(), 8u);
    EXPECT_EQ(list.rest, 0u);

    // Equal sizes keep the order in which they were cleaned.
    r.cleanedItems = {{"a", 5}, {"b", 9}, {"c", 5}, {"d", 5}};
    list = DoneTexts::cleanedList(r);
    EXPECT_EQ(list.rows, (std::vector<CleanResult::Item>{{"b", 9}, {"a", 5}, {"c", 5}, {"d", 5}}));

    r.cleanedItems.clear();
    EXPECT_TRUE(DoneTexts::cleanedList(r).rows.empty());
}

TEST(DoneTexts, StatusAndResultCard)
{
    CleanResult deletedOnly;
    deletedOnly.cleanedItems = items({1, 2});
    EXPECT_TRUE(DoneTexts::succeeded(deletedOnly));
    EXPECT_FALSE(DoneTexts::showsResultCard(deletedOnly));

    CleanResult allFailed;
    allFailed.failures = {{"Cache", "Sorvane cannot remove this"}};
    EXPECT_FALSE(DoneTexts::succeeded(allFailed));
    EXPECT_TRUE(DoneTexts::showsResultCard(allFailed));
    EXPECT_TRUE(DoneTexts::cleanedList(allFailed).rows.empty());

    CleanResult trashed;
    trashed.trashed = {"/home/a/.local/share/Trash/files/x"};
    EXPECT_TRUE(DoneTexts::succeeded(trashed));
    EXPECT_TRUE(DoneTexts::showsResultCard(trashed));

    CleanResult evicted;
    evicted.evictedSize = 1;
    EXPECT_TRUE(DoneTexts::showsResultCard(evicted));
}
