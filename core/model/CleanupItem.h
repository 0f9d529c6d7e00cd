#pragma once

#include "core/model/Category.h"
#include "core/model/CleanAction.h"
#include "core/model/Date.h"
#include "core/model/Safety.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One find of a scan. Lists and the selection identify items by `id` alone;
// equality compares every field.
struct CleanupItem {
    std::string id;
    Category category = Category::caches;
    std::string title;
    std::string path; // the shown location: "~" form, several joined by ", ", or a command line
    std::string explanation;
    Safety safety = Safety::safe;
    std::int64_t size = 0;
    CleanAction action;
    std::optional<Date> lastUsed;
    bool isStale = false;
    std::optional<std::string> blockingApp;
    std::optional<std::string> iconPath;
    std::vector<std::string> details;

    // The location to reveal in the file manager: the action's first location, else the
    // shown path with "~" expanded when it is absolute, else none.
    std::optional<std::filesystem::path> revealURL() const;

    bool operator==(const CleanupItem &) const = default;
};

// Hashing combines all thirteen fields in declaration order, as equality compares them.
template <>
struct std::hash<CleanupItem> {
    std::size_t operator()(const CleanupItem &item) const noexcept;
};
