#include "ui/logic/spacemap/CleanableItems.h"

std::unordered_map<std::string, std::size_t> CleanableItems::cleanableItems(const std::vector<CleanupItem> &items)
{
    std::unordered_map<std::string, std::size_t> map;
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const std::filesystem::path &url : items[i].action.urls())
            map[url.native()] = i;
    }
    return map;
}
