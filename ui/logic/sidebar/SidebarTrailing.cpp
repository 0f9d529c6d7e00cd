#include "ui/logic/sidebar/SidebarTrailing.h"

#include "platform/ByteFormat.h"

#include <algorithm>

SidebarTrailing sidebarTrailing(Category category, bool scanning, std::int64_t total)
{
    if (scanning)
        return {SidebarTrailing::Kind::spinner, {}};
    const auto cleanable = Categories::cleanable();
    if (std::find(cleanable.begin(), cleanable.end(), category) != cleanable.end() && total >= 1)
        return {SidebarTrailing::Kind::total, QString::fromStdString(formatBytes(total))};
    return {};
}
