#pragma once

#include "core/model/Category.h"

#include <QString>
#include <optional>

// How the window reads the model's route. An empty route shows the overview.
namespace Route {

// The page kind the detail column shows.
enum class Page { overview, spaceMap, settings, category };

Category shown(std::optional<Category> route);
Page page(std::optional<Category> route);
// Every page has the clean bar but the Space Map and Settings.
bool hasCleanBar(std::optional<Category> route);
// The shown route's title: "Overview" when there is none.
QString windowTitle(std::optional<Category> route);
// The sidebar list row to highlight: none for Settings (its own row stands for it) and none
// when there is no route at all.
std::optional<Category> highlightedRow(std::optional<Category> route);
// The pinned Settings row takes the accent fill only while Settings is shown.
bool settingsRowSelected(std::optional<Category> route);

} // namespace Route

// The toolbar's Rescan button waits while a scan or a clean runs.
bool rescanEnabled(bool scanning, bool cleaning);
