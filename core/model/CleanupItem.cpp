#include "core/model/CleanupItem.h"

#include "core/model/HashCombine.h"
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

std::size_t std::hash<CleanupItem>::operator()(const CleanupItem &item) const noexcept
{
    const std::hash<std::string> text;
    // Optional fields add a marker first, so that absent and present-but-empty differ.
    auto optionalText = [&text](const std::optional<std::string> &value) {
        return value ? text(*value) * 2 + 1 : std::size_t{0};
    };
    std::size_t h = text(item.id);
    hashCombine(h, static_cast<std::size_t>(item.category));
    hashCombine(h, text(item.title));
    hashCombine(h, text(item.path));
    hashCombine(h, text(item.explanation));
    hashCombine(h, static_cast<std::size_t>(item.safety));
    hashCombine(h, std::hash<std::int64_t>()(item.size));
    hashCombine(h, std::hash<CleanAction>()(item.action));
    hashCombine(h, item.lastUsed ? std::hash<Date::rep>()(item.lastUsed->time_since_epoch().count()) * 2 + 1 : 0);
    hashCombine(h, item.isStale ? 1u : 2u);
    hashCombine(h, optionalText(item.blockingApp));
    hashCombine(h, optionalText(item.iconPath));
    hashCombine(h, item.details.size());
    for (const std::string &line : item.details)
        hashCombine(h, text(line));
    return h;
}
