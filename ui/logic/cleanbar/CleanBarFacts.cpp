#include "ui/logic/cleanbar/CleanBarFacts.h"

#include "app/AppModel.h"

#include <set>

CleanBarFacts CleanBarFacts::of(const AppModel &model)
{
    CleanBarFacts facts;
    facts.isCleaning = model.isCleaning();
    facts.scanningCount = model.scanning().size();
    facts.selectedCount = model.selection().size();
    std::set<Category> categories;
    for (const CleanupItem &item : model.selectedItems()) {
        categories.insert(item.category);
        facts.selectedSize += item.size;
    }
    facts.selectedCategories = categories.size();
    facts.available = model.disk().available;
    return facts;
}
