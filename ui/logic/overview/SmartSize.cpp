#include "ui/logic/overview/SmartSize.h"

namespace Overview {

std::int64_t smartSize(const std::vector<CleanupItem> &items)
{
    std::int64_t sum = 0;
    for (const CleanupItem &item : items) {
        if (item.safety != Safety::safe)
            continue;
        switch (item.category) {
        case Category::caches:
        case Category::projects:
        case Category::simulators:
        case Category::systemJunk:
            sum += item.size;
            break;
        default:
            break;
        }
    }
    return sum;
}

bool smartCleanEnabled(bool scanning, std::int64_t smartSize)
{
    return !scanning && smartSize != 0;
}

} // namespace Overview
