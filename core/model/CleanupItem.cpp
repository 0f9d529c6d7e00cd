#include "core/model/CleanupItem.h"

#include "platform/Home.h"

std::optional<std::filesystem::path> CleanupItem::revealURL() const
{
    const auto locations = action.urls();
    if (!locations.empty())
        return locations.front();
    const std::string expanded = Home::expandTilde(path);
    if (!expanded.empty() && expanded.front() == '/')
        return std::filesystem::path(expanded);
    return std::nullopt;
}
