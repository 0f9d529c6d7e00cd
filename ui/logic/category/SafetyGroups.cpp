#include "ui/logic/category/SafetyGroups.h"

std::vector<std::string> SafetyGroup::ids(const PageItems &pageItems) const
{
    std::vector<std::string> out;
    out.reserve(members.size());
    for (std::size_t index : members)
        out.push_back(pageItems[index]->id);
    return out;
}

std::vector<SafetyGroup> safetyGroups(const PageItems &pageItems)
{
    std::vector<SafetyGroup> byLevel;
    for (Safety level : Safeties::all)
        byLevel.push_back(SafetyGroup{level, {}, 0});
    for (std::size_t index = 0; index < pageItems.size(); ++index) {
        SafetyGroup &group = byLevel[static_cast<std::size_t>(pageItems[index]->safety)];
        group.members.push_back(index);
        group.bytes += pageItems[index]->size;
    }
    std::vector<SafetyGroup> shown;
    for (SafetyGroup &group : byLevel) {
        if (!group.members.empty())
            shown.push_back(std::move(group));
    }
    return shown;
}
