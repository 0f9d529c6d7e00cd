#include "ui/logic/category/PageItems.h"

#include <algorithm>

std::vector<std::size_t> pageOrder(const std::vector<CleanupItem> &all, Category category)
{
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index].category == category)
            order.push_back(index);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&all](std::size_t a, std::size_t b) { return all[a].size > all[b].size; });
    return order;
}

PageItems pageItemsAt(const std::vector<CleanupItem> &all, const std::vector<std::size_t> &order)
{
    PageItems items;
    items.reserve(order.size());
    for (std::size_t index : order)
        items.push_back(&all[index]);
    return items;
}

PageItems pageItemsOf(const std::vector<CleanupItem> &items)
{
    PageItems pointers;
    pointers.reserve(items.size());
    for (const CleanupItem &item : items)
        pointers.push_back(&item);
    return pointers;
}
