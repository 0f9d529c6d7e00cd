#pragma once

#include "core/model/Category.h"

#include <QString>
#include <vector>

// One titled group of navigation rows in the sidebar.
struct SidebarSection {
    QString header;
    std::vector<Category> categories;
};

// The three fixed groups, top to bottom. Settings has no row here: the row pinned under the
// list stands for it.
const std::vector<SidebarSection> &sidebarSections();
