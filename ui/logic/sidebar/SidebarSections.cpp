#include "ui/logic/sidebar/SidebarSections.h"

const std::vector<SidebarSection> &sidebarSections()
{
    static const std::vector<SidebarSection> sections{
        {QStringLiteral("Dashboard"), {Category::overview, Category::spaceMap}},
        {QStringLiteral("Clean"), {Category::caches, Category::projects, Category::simulators, Category::systemJunk}},
        {QStringLiteral("Manage"), {Category::apps, Category::icloud, Category::duplicates, Category::largeFiles}},
    };
    return sections;
}
