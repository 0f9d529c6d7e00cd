#pragma once

#include "core/model/Category.h"
#include "core/model/CleanupItem.h"
#include "core/model/FolderAccess.h"
#include "ui/logic/category/CategoryContent.h"
#include "ui/logic/category/PageItems.h"
#include "ui/logic/category/PageRows.h"
#include "ui/logic/category/SafetyGroups.h"

#include <vector>

// What a category page shows, derived from the model at the last rebuild. The list's model and
// delegate read it; the selection is read from the model itself at paint time. The items are
// the model's own: `order` holds their positions in AppModel::items(), `items` points at them
// and is refreshed whenever that list changes, before anything can read it.
struct CategoryPageData {
    Category category = Category::caches;
    std::vector<std::size_t> order; // positions in the model's items, largest first
    PageItems items;                // the same items
    std::vector<SafetyGroup> groups;
    std::vector<PageRow> rows;
    std::vector<FolderAccess> blocked;
    CategoryContent content = CategoryContent::empty;
    double maxSize = 1.0;
};
