#include "ui/logic/sidebar/SidebarKeys.h"

#include "ui/logic/sidebar/SidebarSections.h"

#include <Qt>
#include <algorithm>
#include <vector>

std::optional<Category> sidebarRowForKey(std::optional<Category> route, int key)
{
    std::vector<Category> order;
    for (const SidebarSection &section : sidebarSections())
        order.insert(order.end(), section.categories.begin(), section.categories.end());
    order.push_back(Category::settings);

    const auto at = route ? std::find(order.begin(), order.end(), *route) : order.end();
    const bool onARow = at != order.end();
    switch (key) {
    case Qt::Key_Home:
        return order.front();
    case Qt::Key_End:
        return order.back();
    case Qt::Key_Down:
        return onARow ? *std::min(at + 1, order.end() - 1) : order.front();
    case Qt::Key_Up:
        return onARow ? *(at == order.begin() ? at : at - 1) : order.back();
    default:
        return std::nullopt;
    }
}
