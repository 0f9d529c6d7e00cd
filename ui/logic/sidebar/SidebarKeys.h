#pragma once

#include "core/model/Category.h"

#include <optional>

// The row a key leads to in the sidebar, in the order of its rows with Settings, pinned below
// the list, as the last: Up and Down go to the row above and below (staying at either end),
// Home and End to the first and the last. With no row for the route (none at all), Down and
// Up start at the first and the last. None for any other key.
std::optional<Category> sidebarRowForKey(std::optional<Category> route, int key);
