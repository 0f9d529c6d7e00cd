#include "ui/logic/category/QuickPicks.h"

std::vector<QuickPick> visibleQuickPicks(CheckState state, std::size_t staleCount)
{
    std::vector<QuickPick> picks{{QuickPickKind::safeOnly, QStringLiteral("Safe only"), "checkmark.shield"}};
    if (staleCount > 0) {
        picks.push_back({QuickPickKind::notUsedRecently,
                         QStringLiteral("Not used recently (") + QString::number(staleCount) + QLatin1Char(')'),
                         "clock"});
    }
    if (state == CheckState::some)
        picks.push_back({QuickPickKind::clear, QStringLiteral("Clear"), "xmark"});
    return picks;
}

std::vector<CleanupItem> quickPickItems(QuickPickKind kind, const PageItems &pageItems)
{
    std::vector<CleanupItem> picked;
    for (const CleanupItem *pointer : pageItems) {
        const CleanupItem &item = *pointer;
        const bool take = (kind == QuickPickKind::safeOnly && item.safety == Safety::safe) ||
                          (kind == QuickPickKind::notUsedRecently && item.isStale);
        if (take)
            picked.push_back(item);
    }
    return picked;
}
