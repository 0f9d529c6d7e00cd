#pragma once

#include "core/model/CleanupItem.h"
#include "ui/logic/category/CheckState.h"
#include "ui/logic/category/PageItems.h"

#include <QString>
#include <cstddef>
#include <vector>

// The selection bar's small capsule buttons; each replaces the category's selection.
enum class QuickPickKind { safeOnly, notUsedRecently, clear };

struct QuickPick {
    QuickPickKind kind = QuickPickKind::safeOnly;
    QString title;
    const char *symbol = "";
};

// The picks shown, in order: "Safe only" always, "Not used recently (<n>)" while some item is
// stale, "Clear" only while part of the category is selected.
std::vector<QuickPick> visibleQuickPicks(CheckState state, std::size_t staleCount);

// The items a pick makes the category's whole selection, in page order.
std::vector<CleanupItem> quickPickItems(QuickPickKind kind, const PageItems &pageItems);
