#pragma once

#include "core/model/Category.h"
#include "ui/logic/category/PageItems.h"

#include <QString>
#include <vector>

// What a category page shows under its header (and the banner): exactly one of three things.
enum class CategoryContent {
    scanning, // no items yet and the category's scan still runs
    empty,    // no items and no scan running
    list,     // the items grouped by safety, also while a new scan runs
};

CategoryContent categoryContent(bool hasItems, bool isScanning);

// "Scanning developer caches…"
QString scanningLabel(Category category);

// The size every row scales its bar by: the largest item's size (the page lists largest first),
// or 1 when the page has no items. A largest size of 0 stays 0; the rows guard against it.
double pageMaxSize(const PageItems &itemsLargestFirst);
