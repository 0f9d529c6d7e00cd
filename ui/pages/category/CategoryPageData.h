#pragma once

#include "core/model/Category.h"
#include "core/model/CleanupItem.h"
#include "core/model/FolderAccess.h"
#include "ui/logic/category/CategoryContent.h"
#include "ui/logic/category/PageRows.h"
#include "ui/logic/category/SafetyGroups.h"

#include <vector>

// What a category page shows, derived from the model at the last rebuild. The list's model and
// delegate read it; the selection is read from the model itself at paint time.
struct CategoryPageData {
    Category category = Category::caches;
    std::vector<CleanupItem> items; // largest first
    std::vector<SafetyGroup> groups;
    std::vector<PageRow> rows;
    std::vector<FolderAccess> blocked;
    CategoryContent content = CategoryContent::empty;
    double maxSize = 1.0;
};
