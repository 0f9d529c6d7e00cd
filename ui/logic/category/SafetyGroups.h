#pragma once

#include "core/model/Safety.h"
#include "ui/logic/category/PageItems.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The items of one safety level on a category page, in page order (largest first).
struct SafetyGroup {
    Safety safety = Safety::safe;
    std::vector<std::size_t> members; // indices into the page's items
    std::int64_t bytes = 0;

    std::vector<std::string> ids(const PageItems &pageItems) const;
};

// The page's groups in the order Safe, Caution, Review; a level without items has no group.
std::vector<SafetyGroup> safetyGroups(const PageItems &pageItems);
