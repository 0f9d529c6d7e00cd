/*
 * Checks how a selection is turned into the cards of the confirm step. ActionGroups::group sorts
 * items into cards by the kind of their action, in a fixed card order, and its second argument
 * says whether the Trash is skipped. ConfirmTexts decides from the same selection whether that
 * choice is offered and which colours the button takes. The helpers build items whose kind, size
 * and category can be set one at a time, so each test varies only what its rule depends on.
 */
#include "ui/logic/confirm/ActionGroups.h"
#include "ui/logic/confirm/ConfirmTexts.h"

#include <gtest/gtest.h>

namespace {

// The id doubles as the title, which is what itemListText prints, so the lists below can be read
// as ids.
CleanupItem item(std::string id, CleanAction action, std::int64_t size = 1, Category category = Category::caches)
{
    CleanupItem i;
    i.id = id;
    i.title = id;
    i.size = size;
    i.category = category;
    i.action = std::move(action);
    return i;
}

// Goes through the factory of each kind, so the items have the paths or command their kind needs.
// The switch has no default, which lets a compiler warn when a kind is added; the return after it
// covers values outside the enum.
CleanupItem ofKind(std::string id, CleanAction::Kind kind, std::int64_t size = 1)
{
    switch (kind) {
    case CleanAction::Kind::delete_:
        return item(id, CleanAction::remove({"/home/a/" + id}), size);
    case CleanAction::Kind::trash:
        return item(id, CleanAction::trash({"/home/a/" + id}), size);
    case CleanAction::Kind::evict:
        return item(id, CleanAction::evict({"/home/a/" + id}), size);
    case CleanAction::Kind::command:
        return item(id, CleanAction::command("/usr/bin/tool", {"clean"}), size);
    case CleanAction::Kind::adminDelete:
        return item(id, CleanAction::adminDelete({"/Applications/" + id + ".app"}), size);
    case CleanAction::Kind::combo:
        return item(id, CleanAction::combo({CleanAction::remove({"/home/a/" + id})}), size);
    }
    return {};
}

std::vector<std::string> ids(const std::vector<ActionGroup> &groups)
{
    std::vector<std::string> out;
    for (const ActionGroup &g : groups)
        out.push_back(g.id);
    return out;
}

// Each cast keeps the low eight bits, so no mask is needed: 0xFF4E50 shifted by 16 gives FF,
// shifted by 8 gives FF4E and keeps 4E, and unshifted keeps 50.
constexpr RgbColor rgb(std::uint32_t hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

} // namespace

TEST(ConfirmActionGroups, FixedOrderWhateverTheSelectionOrderAndEmptyGroupsDropped)
{
    using K = CleanAction::Kind;
    // Close to the reverse of the card order, so a result that merely followed the selection would
    // fail. Seven items make five cards: the two deletes share one, and so do admin1 and combo1.
    const std::vector<CleanupItem> selected{
        ofKind("cmd1", K::command), ofKind("evict1", K::evict), ofKind("admin1", K::adminDelete),
        ofKind("trash1", K::trash), ofKind("combo1", K::combo), ofKind("del1", K::delete_),
        ofKind("del2", K::delete_),
    };
    const auto groups = ActionGroups::group(selected, false);
    EXPECT_EQ(ids(groups), (std::vector<std::string>{"delete", "trash", "apps", "evict", "cmd"}));
    // Inside a group the selection order holds; adminDelete and combo share the apps card.
    ASSERT_EQ(groups[0].items.size(), 2u);
    EXPECT_EQ(groups[0].items[0].id, "del1");
    EXPECT_EQ(groups[2].items[0].id, "admin1");
    EXPECT_EQ(groups[2].items[1].id, "combo1");

    EXPECT_EQ(ids(ActionGroups::group({}, false)), std::vector<std::string>{});
    // A combo that only trashes is still an app; a plain trash of an app is still "trash".
    const auto appAsTrash = item("App", CleanAction::trash({"/home/a/App"}), 1, Category::apps);
    // Only the outer kind counts. Neither the category nor the action inside the combo is looked
    // at, so two items of the apps category land on different cards.
    const auto comboTrash = item("Other", CleanAction::combo({CleanAction::trash({"/home/a/x"})}), 1, Category::apps);
    EXPECT_EQ(ids(ActionGroups::group({appAsTrash, comboTrash}, false)), (std::vector<std::string>{"trash", "apps"}));
}

TEST(ConfirmActionGroups, CardWordsIconsAndColours)
{
    using K = CleanAction::Kind;
    const std::vector<CleanupItem> selected{ofKind("a", K::delete_), ofKind("b", K::trash), ofKind("c", K::combo),
                                            ofKind("d", K::evict), ofKind("e", K::command)};
    struct Expected {
        const char *title;
        const char *icon;
        RgbColor color;
        const char *note;
    };
    // In card order, since the loop below pairs table and groups by index. The selection above has
    // one item for each card.
    const std::vector<Expected> table{
        {"Deleted from disk", "flame.fill", rgb(0xFF4E50),
         "Caches and build output. Removed for good; your tools regenerate them."},
        {"Moved to Trash", "trash.fill", rgb(0xF7971E),
         "Your files go to the Trash first. After cleaning, one click frees that space too."},
        {"Apps uninstalled", "app.badge.checkmark", rgb(0x11998E),
         "The app and its settings, caches and data in your Library."},
        {"Removed from this computer, kept in iCloud", "icloud.and.arrow.up", rgb(0x56CCF2),
         "Local copies are removed. Files stay in iCloud and download again when you open them."},
        {"Cleaned by the tool itself", "terminal.fill", rgb(0x3B82F6), "brew cleanup, xcrun simctl, docker prune."},
    };
    const auto groups = ActionGroups::group(selected, false);
    // Asserts rather than expects, because the loop runs to the table's size and would read past
    // the end of a shorter result.
    ASSERT_EQ(groups.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(groups[i].id);
        EXPECT_EQ(groups[i].title, QString::fromUtf8(table[i].title));
        EXPECT_EQ(groups[i].icon, table[i].icon);
        EXPECT_EQ(groups[i].color, table[i].color);
        EXPECT_EQ(groups[i].note, QString::fromUtf8(table[i].note));
    }
}

TEST(ConfirmActionGroups, SkippingTheTrashChangesOnlyTheTrashCardAndTheButton)
{
    // An application with leftovers and a large file.
    const std::vector<CleanupItem> selected{
        item("App", CleanAction::combo({CleanAction::trash({"/home/a/App"}), CleanAction::remove({"/home/a/.App"})}),
             300, Category::apps),
        item("movie.mkv", CleanAction::trash({"/home/a/movie.mkv"}), 900, Category::largeFiles),
    };
    EXPECT_TRUE(ConfirmTexts::offersSkipTrash(selected));
    const auto kept = ActionGroups::group(selected, false);
    const auto skipped = ActionGroups::group(selected, true);
    EXPECT_EQ(ids(kept), (std::vector<std::string>{"trash", "apps"}));
    // The card keeps the id "trash" and its place even when nothing goes to the Trash, so code
    // that looks cards up by id works in both modes. Title, icon and note change, while the colour
    // stays.
    EXPECT_EQ(ids(skipped), ids(kept));

    EXPECT_EQ(skipped[0].title, "Deleted from disk (personal files)");
    EXPECT_EQ(skipped[0].icon, "flame.fill");
    EXPECT_EQ(skipped[0].note, "Your files are deleted for good. This cannot be undone.");
    EXPECT_EQ(skipped[0].color, kept[0].color);
    // The app's combo contains a trash step too, but its card reads the same in both modes.
    EXPECT_EQ(skipped[1].title, kept[1].title);
    EXPECT_EQ(skipped[1].icon, kept[1].icon);
    EXPECT_EQ(skipped[1].note, kept[1].note);
    EXPECT_EQ(skipped[1].color, kept[1].color);

    // When the Trash is skipped, the button takes the colours of the trash card and the delete
    // card, in that order.
    EXPECT_EQ(ConfirmTexts::cleanNowColors(true), std::make_pair(rgb(0xF7971E), rgb(0xFF4E50)));
    EXPECT_EQ(ConfirmTexts::cleanNowColors(false), std::make_pair(rgb(0x0EA5E9), rgb(0x0D9488)));
}

TEST(ConfirmActionGroups, SwitchOfferedOnlyForTrashOrCombo)
{
    using K = CleanAction::Kind;
    struct Case {
        std::vector<K> kinds;
        bool offered;
    };
    // One trash or combo item is enough, whatever else is selected. adminDelete doesn't count,
    // although it shares the apps card with combo. ofKind builds its combo from a plain remove, so
    // here too the outer kind decides and the parts aren't searched. An empty selection offers
    // nothing.
    const std::vector<Case> cases{
        {{K::evict, K::command}, false}, {{K::delete_}, false},        {{K::adminDelete}, false},
        {{K::delete_, K::trash}, true},  {{K::combo, K::evict}, true}, {{}, false},
    };
    for (const Case &c : cases) {
        std::vector<CleanupItem> selected;
        // The current size makes the ids differ: x0, x1 and so on.
        for (K k : c.kinds)
            selected.push_back(ofKind("x" + std::to_string(selected.size()), k));
        EXPECT_EQ(ConfirmTexts::offersSkipTrash(selected), c.offered) << selected.size();
    }
    // Only evictions and commands: their two cards in order and no switch.
    const auto groups = ActionGroups::group({ofKind("c", K::command), ofKind("e", K::evict)}, false);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].title, "Removed from this computer, kept in iCloud");
    EXPECT_EQ(groups[1].title, "Cleaned by the tool itself");
}

TEST(ConfirmActionGroups, ItemListShowsSixLargestThenTheRest)
{
    // All items get the same path and action, so the text can depend only on title, size and
    // order.
    auto items = [](std::vector<std::pair<std::string, std::int64_t>> spec) {
        std::vector<CleanupItem> out;
        for (auto &[title, size] : spec)
            out.push_back(item(title, CleanAction::remove({"/home/a/x"}), size));
        return out;
    };
    struct Case {
        std::vector<std::pair<std::string, std::int64_t>> items;
        const char *text;
    };
    // Items are sorted by falling size, six are named and the rest are counted. In the seven-item
    // case g (7) leads and a (1) is left over, which gives "+ 1 more"; twelve items leave 12 - 6 =
    // 6. The sort has to be stable, or the twelve equal sizes could come out in another order and
    // name other items.
    const std::vector<Case> cases{
        {{}, ""},
        {{{"one", 5}}, "one"},
        // Exactly six: no suffix.
        {{{"a", 1}, {"b", 6}, {"c", 2}, {"d", 5}, {"e", 3}, {"f", 4}}, "b · d · f · e · c · a"},
        // Seven: the smallest drops out as "+ 1 more".
        {{{"a", 1}, {"b", 6}, {"c", 2}, {"d", 5}, {"e", 3}, {"f", 4}, {"g", 7}}, "g · b · d · f · e · c + 1 more"},
        // Equal sizes keep their selection order.
        {{{"first", 10}, {"big", 20}, {"second", 10}, {"third", 10}}, "big · first · second · third"},
        {{{"z", 1},
          {"y", 1},
          {"x", 1},
          {"w", 1},
          {"v", 1},
          {"u", 1},
          {"t", 1},
          {"s", 1},
          {"r", 1},
          {"q", 1},
          {"p", 1},
          {"o", 1}},
         "z · y · x · w · v · u + 6 more"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ActionGroups::itemListText(items(c.items)), QString::fromUtf8(c.text));
}

TEST(ConfirmActionGroups, GroupSizeIsTheSumOfItsItems)
{
    const auto groups = ActionGroups::group({ofKind("a", CleanAction::Kind::delete_, 3'000'000'000),
                                             ofKind("b", CleanAction::Kind::delete_, 4'000'000'000)},
                                            false);
    ASSERT_EQ(groups.size(), 1u);
    // The total of 7'000'000'000 doesn't fit in 32 bits, so the sum must be kept in 64 bits
    // throughout.
    EXPECT_EQ(groups[0].size(), 7'000'000'000);
}
