#include "app/ItemQueries.h"

#include "core/model/Preferences.h"

#include <algorithm>

bool ItemQueries::isSmartCleanCategory(Category category)
{
    return category == Category::caches || category == Category::projects || category == Category::simulators ||
           category == Category::systemJunk;
}

bool ItemQueries::isSmartCleanPick(const CleanupItem &item)
{
    if (!isSmartCleanCategory(item.category) || item.safety != Safety::safe)
        return false;
    return item.category != Category::projects || item.isStale;
}

std::vector<CleanupItem> ItemQueries::largestFirst(std::vector<CleanupItem> items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const CleanupItem &a, const CleanupItem &b) { return a.size > b.size; });
    return items;
}

std::vector<CleanupItem> ItemQueries::itemsIn(const std::vector<CleanupItem> &items, Category category)
{
    std::vector<CleanupItem> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [category](const CleanupItem &item) { return item.category == category; });
    return largestFirst(std::move(found));
}

std::int64_t ItemQueries::total(const std::vector<CleanupItem> &items, Category category)
{
    std::int64_t sum = 0;
    for (const CleanupItem &item : items) {
        if (item.category == category)
            sum += item.size;
    }
    return sum;
}

std::int64_t ItemQueries::total(const std::vector<CleanupItem> &items, Safety safety)
{
    std::int64_t sum = 0;
    for (const CleanupItem &item : items) {
        if (item.safety == safety)
            sum += item.size;
    }
    return sum;
}

std::int64_t ItemQueries::reclaimable(const std::vector<CleanupItem> &items)
{
    std::int64_t sum = 0;
    for (const CleanupItem &item : items)
        sum += item.size;
    return sum;
}

std::vector<CleanupItem> ItemQueries::selectedItems(const std::vector<CleanupItem> &items,
                                                    const std::set<std::string> &selection)
{
    std::vector<CleanupItem> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [&selection](const CleanupItem &item) { return selection.count(item.id) > 0; });
    return found;
}

std::vector<CleanupItem> ItemQueries::biggestWins(const std::vector<CleanupItem> &items)
{
    std::vector<CleanupItem> sorted = largestFirst(items);
    if (sorted.size() > 6)
        sorted.resize(6);
    return sorted;
}

std::set<std::string> ItemQueries::smartCleanSelection(const std::vector<CleanupItem> &items)
{
    std::set<std::string> picks;
    for (const CleanupItem &item : items) {
        if (isSmartCleanPick(item))
            picks.insert(item.id);
    }
    return picks;
}

ItemQueries::Merge ItemQueries::merge(const std::vector<CleanupItem> &arrived, Category category, bool preselectSafe)
{
    Merge result;
    for (const CleanupItem &item : arrived) {
        if (!Preferences::isExcluded(item))
            result.kept.push_back(item);
    }
    if (preselectSafe && isSmartCleanCategory(category)) {
        for (const CleanupItem &item : result.kept) {
            if (isSmartCleanPick(item))
                result.preselected.push_back(item.id);
        }
    }
    return result;
}
