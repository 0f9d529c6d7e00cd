/*
 * Derives the page, title and row selection from one optional route. Where something must be
 * shown, an empty route counts as the overview; categories without a page of their own share one.
 */
#include "ui/logic/window/Route.h"

namespace Route {

Category shown(std::optional<Category> route)
{
    return route.value_or(Category::overview);
}

Page page(std::optional<Category> route)
{
    switch (shown(route)) {
    case Category::overview:
        return Page::overview;
    case Category::spaceMap:
        return Page::spaceMap;
    case Category::settings:
        return Page::settings;
    default:
        return Page::category;
    }
}

bool hasCleanBar(std::optional<Category> route)
{
    const Page p = page(route);
    return p != Page::spaceMap && p != Page::settings;
}

QString windowTitle(std::optional<Category> route)
{
    return QString::fromUtf8(title(shown(route)));
}

std::optional<Category> highlightedRow(std::optional<Category> route)
{
    // Settings is answered by settingsRowSelected instead. An empty route stays empty here,
    // although shown() turns it into the overview.
    if (route == Category::settings)
        return std::nullopt;
    return route;
}

bool settingsRowSelected(std::optional<Category> route)
{
    return route == Category::settings;
}

} // namespace Route

bool rescanEnabled(bool scanning, bool cleaning)
{
    return !scanning && !cleaning;
}
