/*
 * Toggles a group of ids within a larger selection.
 */
#include "ui/logic/category/GroupSelection.h"

#include <algorithm>

bool GroupSelection::allSelected(const std::vector<std::string> &groupIds, const std::set<std::string> &selection)
{
    return std::all_of(groupIds.begin(), groupIds.end(),
                       [&selection](const std::string &id) { return selection.count(id) > 0; });
}

std::set<std::string> GroupSelection::afterPress(const std::vector<std::string> &groupIds,
                                                 std::set<std::string> selection)
{
    // A partly selected group is completed first: group {a, b} with selection {a, x} gives {a, b,
    // x}, and the next press leaves {x}.
    if (allSelected(groupIds, selection)) {
        for (const std::string &id : groupIds)
            selection.erase(id);
    } else {
        selection.insert(groupIds.begin(), groupIds.end());
    }
    return selection;
}
