#include "ui/logic/confirm/ConfirmTexts.h"
#include "ui/logic/confirm/BreakdownRows.h"
#include "ui/logic/confirm/BreakdownTexts.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
CleanupItem cache(std::string id, std::int64_t size)
{
    CleanupItem i;
    i.id = id;
    i.title = id;
    i.size = size;
    i.action = CleanAction::remove({"/home/a/" + id});
    return i;
}
} // namespace

TEST(ConfirmTexts, Header)
{
    struct Case {
        std::vector<CleanupItem> selected;
        std::int64_t available;
        const char *title;
        const char *subtitle;
    };
    const std::vector<Case> cases{
        // One cache: no singular form.
        {{cache("c", 2'000'000'000)}, 10'000'000'000, "Free up 2 GB", "1 items · you'll have about 12 GB free"},
        {{cache("a", 1'500'000), cache("b", 500'000)},
         1'000'000'000,
         "Free up 2 MB",
         "2 items · you'll have about 1 GB free"},
        {{}, 5'000'000'000, "Free up Zero KB", "0 items · you'll have about 5 GB free"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ConfirmTexts::title(c.selected), QString::fromUtf8(c.title));
        EXPECT_EQ(ConfirmTexts::subtitle(c.selected, c.available), QString::fromUtf8(c.subtitle));
    }
    // Sums at the edge of 64 bits stay at the limit instead of turning negative.
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    EXPECT_FALSE(ConfirmTexts::subtitle({cache("a", max)}, max).contains('-'));
}

TEST(ConfirmTexts, CleanNowNeedsASelection)
{
    EXPECT_FALSE(ConfirmTexts::canClean({}));
    EXPECT_TRUE(ConfirmTexts::canClean({cache("a", 0)}));
}

TEST(ConfirmTexts, RunningApplicationsWarning)
{
    EXPECT_EQ(ConfirmTexts::blockerWarning({}), std::nullopt);
    EXPECT_EQ(ConfirmTexts::blockerWarning({"Editor"}), QString("Quit Editor first for the best result."));
    // Two running instances of one application name it twice, as the system lists them.
    EXPECT_EQ(ConfirmTexts::blockerWarning({"Editor", "Browser", "Editor"}),
              QString("Quit Editor, Browser, Editor first for the best result."));
}

TEST(ConfirmTexts, BreakdownCaptionFiguresAndTooltip)
{
    EXPECT_EQ(BreakdownTexts::caption(0), "FROM");
    EXPECT_EQ(BreakdownTexts::caption(1), "FROM");
    EXPECT_EQ(BreakdownTexts::caption(2), "FROM 2 CATEGORIES");
    EXPECT_EQ(BreakdownTexts::caption(8), "FROM 8 CATEGORIES");
    EXPECT_EQ(BreakdownTexts::chipFigures(3, 300'000'000), QString::fromUtf8("3 · 300 MB"));
    EXPECT_EQ(BreakdownTexts::chipFigures(1, 0), QString::fromUtf8("1 · Zero KB"));
    EXPECT_EQ(BreakdownTexts::tooltip(Category::largeFiles), "Review these items in Large & Old Files");
}

TEST(ConfirmTexts, BreakdownRowsLargestFirst)
{
    auto of = [](std::string id, Category category, std::int64_t size) {
        CleanupItem i = cache(id, size);
        i.category = category;
        return i;
    };
    using Row = CategoryRow;
    // Three caches of 100 MB and one large file of 600 MB: the large file leads.
    const std::vector<CleanupItem> items{of("a", Category::caches, 100'000'000), of("b", Category::caches, 100'000'000),
                                         of("big", Category::largeFiles, 600'000'000),
                                         of("c", Category::caches, 100'000'000)};
    EXPECT_EQ(BreakdownRows::of(items),
              (std::vector<Row>{{Category::largeFiles, 1, 600'000'000}, {Category::caches, 3, 300'000'000}}));
    EXPECT_EQ(BreakdownTexts::caption(BreakdownRows::of(items).size()), "FROM 2 CATEGORIES");
    EXPECT_TRUE(BreakdownRows::of({}).empty());
    // Equal sizes: sidebar order, whatever order the items come in.
    EXPECT_EQ(BreakdownRows::of({of("x", Category::duplicates, 5), of("y", Category::projects, 5)}),
              (std::vector<Row>{{Category::projects, 1, 5}, {Category::duplicates, 1, 5}}));
}
