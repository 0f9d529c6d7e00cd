/*
 * Checks the selection rules of a category page, from ids to the words on screen. The selection is
 * one set of ids shared by all categories, while each rule looks at one page or one safety group,
 * so several cases put foreign ids in the set to prove they are neither lost nor counted. Group
 * presses return a new set, quick picks return the items to select, and the figures feed both text
 * lines. Labels and symbols are compared literally.
 */
#include "CategoryPageItems.h"
#include "ui/logic/category/CheckState.h"
#include "ui/logic/category/GroupSelection.h"
#include "ui/logic/category/QuickPicks.h"
#include "ui/logic/category/SafetyGroups.h"
#include "ui/logic/category/SafetyHeaderText.h"
#include "ui/logic/category/SelectionFigures.h"

#include <gtest/gtest.h>

namespace {
std::set<std::string> set(std::initializer_list<const char *> ids)
{
    std::set<std::string> out;
    for (const char *id : ids)
        out.insert(id);
    return out;
}

std::vector<QString> titles(const std::vector<QuickPick> &picks)
{
    std::vector<QString> out;
    for (const QuickPick &pick : picks)
        out.push_back(pick.title);
    return out;
}
} // namespace

TEST(CategorySelection, GroupButtonIsUnionThenDifferenceAndTouchesNothingElse)
{
    const std::vector<CleanupItem> page{pageItem("s1", 9), pageItem("c1", 8, Safety::caution), pageItem("s2", 7),
                                        pageItem("r1", 6, Safety::review)};
    const auto groups = safetyGroups(pageItemsOf(page));
    // Index 0 is the safe group, as groups come in safety order, so safeIds is s1 and s2.
    const auto safeIds = groups[0].ids(pageItemsOf(page));
    // Another category's item and a caution item are selected before; s2 already is.
    const auto before = set({"apps:x", "c1", "s2"});

    EXPECT_FALSE(GroupSelection::allSelected(safeIds, before));
    // One id of the group is missing, so the press adds: s1 joins and s2 is already there. With
    // the group complete the next press removes s1 and s2, and leaves c1 and the other category's
    // id alone.
    const auto selected = GroupSelection::afterPress(safeIds, before);
    EXPECT_EQ(selected, set({"apps:x", "c1", "s1", "s2"}));
    EXPECT_TRUE(GroupSelection::allSelected(safeIds, selected));

    const auto deselected = GroupSelection::afterPress(safeIds, selected);
    EXPECT_EQ(deselected, set({"apps:x", "c1"}));

    // Select the group, then deselect one row: the button offers "Select all" again and a
    // second press only adds the missing id back.
    auto oneOff = selected;
    oneOff.erase("s1");
    EXPECT_FALSE(GroupSelection::allSelected(safeIds, oneOff));
    EXPECT_EQ(GroupSelection::afterPress(safeIds, oneOff), selected);
    // An empty group counts as fully selected, because no id in it is missing.
    EXPECT_TRUE(GroupSelection::allSelected({}, {}));
}

TEST(CategorySelection, CheckStateAndItsSymbol)
{
    struct Case {
        std::size_t selected, total;
        CheckState state;
        const char *symbol;
        bool tinted;
        const char *title;
    };
    // Only a complete selection turns the title into "Deselect all"; a partial one still offers to
    // select the rest. The symbol is tinted as soon as anything is selected. With a single item, 1
    // of 1 is already the complete state, never the partial one.
    for (const Case &c : {Case{0, 3, CheckState::none, "square", false, "Select all"},
                          Case{1, 3, CheckState::some, "minus.square.fill", true, "Select all"},
                          Case{3, 3, CheckState::all, "checkmark.square.fill", true, "Deselect all"},
                          Case{1, 1, CheckState::all, "checkmark.square.fill", true, "Deselect all"}}) {
        const CheckState state = checkState(c.selected, c.total);
        EXPECT_EQ(state, c.state) << c.selected << "/" << c.total;
        EXPECT_STREQ(checkSymbol(state), c.symbol);
        EXPECT_EQ(checkSymbolTinted(state), c.tinted);
        EXPECT_EQ(selectAllTitle(state), QString(c.title));
    }
}

TEST(CategorySelection, QuickPicksShownByStateAndStaleCount)
{
    using V = std::vector<QString>;
    // "Clear" shows for a partial selection only. In the complete state it is left out, and there
    // the select-all button already reads "Deselect all". The stale pick needs a count above zero
    // and carries that count in its title.
    EXPECT_EQ(titles(visibleQuickPicks(CheckState::none, 0)), (V{"Safe only"}));
    EXPECT_EQ(titles(visibleQuickPicks(CheckState::some, 0)), (V{"Safe only", "Clear"}));
    EXPECT_EQ(titles(visibleQuickPicks(CheckState::all, 2)), (V{"Safe only", "Not used recently (2)"}));
    EXPECT_EQ(titles(visibleQuickPicks(CheckState::some, 1)), (V{"Safe only", "Not used recently (1)", "Clear"}));
    const auto picks = visibleQuickPicks(CheckState::some, 1);
    EXPECT_STREQ(picks[0].symbol, "checkmark.shield");
    EXPECT_STREQ(picks[1].symbol, "clock");
    EXPECT_STREQ(picks[2].symbol, "xmark");
}

TEST(CategorySelection, QuickPickResultsInPageOrder)
{
    const std::vector<CleanupItem> page{pageItem("c-stale", 9, Safety::caution, true), pageItem("s", 8),
                                        pageItem("r-stale", 7, Safety::review, true),
                                        pageItem("s-stale", 6, Safety::safe, true)};
    using V = std::vector<std::string>;
    // Picks filter the page without sorting it again, so the results keep the order of the list
    // above. The current selection isn't an input: a pick gives the same items whatever was
    // selected before.
    EXPECT_EQ(idsOf(quickPickItems(QuickPickKind::safeOnly, pageItemsOf(page))), (V{"s", "s-stale"}));
    // The stale pick takes stale items of every level.
    EXPECT_EQ(idsOf(quickPickItems(QuickPickKind::notUsedRecently, pageItemsOf(page))),
              (V{"c-stale", "r-stale", "s-stale"}));
    EXPECT_TRUE(quickPickItems(QuickPickKind::clear, pageItemsOf(page)).empty());
    // A page without safe items: "Safe only" empties the category's selection.
    EXPECT_TRUE(quickPickItems(QuickPickKind::safeOnly, pageItemsOf({pageItem("r", 1, Safety::review)})).empty());
}

TEST(CategorySelection, FiguresAndTheirWording)
{
    const std::vector<CleanupItem> page{pageItem("a", 1'500'000, Safety::safe, true), pageItem("b", 500'000),
                                        pageItem("c", 2'000'000'000)};
    // The set names an id that isn't on the page, and it adds nothing: 2 of 3 are selected with
    // 1'500'000 + 500'000 = 2'000'000 bytes. The last figure, 1, comes from the one stale item,
    // "a".
    const auto figures = selectionFigures(pageItemsOf(page), set({"a", "b", "other:z"}));
    EXPECT_EQ(figures, (SelectionFigures{3, 2, 2'000'000, 1}));
    EXPECT_EQ(headerFiguresLine(figures), QString::fromUtf8("3 items \u00B7 2 MB selected"));
    EXPECT_EQ(selectionSummary(figures), QString::fromUtf8("**2** of 3 selected \u00B7 **2 MB**"));

    // One item and nothing selected: the wording stays "1 items" and the zero byte count.
    const auto one = selectionFigures(pageItemsOf({pageItem("a", 5)}), {});
    EXPECT_EQ(headerFiguresLine(one), QString::fromUtf8("1 items \u00B7 Zero KB selected"));
    EXPECT_EQ(selectionSummary(one), QString::fromUtf8("**0** of 1 selected \u00B7 **Zero KB**"));
    // An empty page still gives a full line rather than an empty string.
    EXPECT_EQ(headerFiguresLine(selectionFigures({}, {})), QString::fromUtf8("0 items \u00B7 Zero KB selected"));
}

TEST(CategorySelection, SafetyHeaderTexts)
{
    EXPECT_EQ(SafetyHeaderText::title(Safety::safe), "SAFE");
    EXPECT_EQ(SafetyHeaderText::title(Safety::caution), "CAUTION");
    EXPECT_EQ(SafetyHeaderText::title(Safety::review), "REVIEW");
    // Sizes use decimal units, so 1'200'000'000 bytes read as 1.2 GB.
    EXPECT_EQ(SafetyHeaderText::figures(3, 1'200'000'000), QString::fromUtf8("3 \u00B7 1.2 GB"));
    // The wording isn't symmetric: "all" appears when selecting and is dropped when deselecting.
    EXPECT_EQ(SafetyHeaderText::button(Safety::review, false), "Select all Review");
    EXPECT_EQ(SafetyHeaderText::button(Safety::review, true), "Deselect Review");
    EXPECT_EQ(SafetyHeaderText::button(Safety::caution, true), "Deselect Caution");
}
