#include "ui/logic/confirm/ActionGroups.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace {

constexpr RgbColor rgb(std::uint32_t hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

enum Slot { deleteSlot, trashSlot, appsSlot, evictSlot, cmdSlot, slotCount };

Slot slotOf(CleanAction::Kind kind)
{
    switch (kind) {
    case CleanAction::Kind::delete_:
        return deleteSlot;
    case CleanAction::Kind::trash:
        return trashSlot;
    case CleanAction::Kind::adminDelete:
    case CleanAction::Kind::combo:
        return appsSlot;
    case CleanAction::Kind::evict:
        return evictSlot;
    case CleanAction::Kind::command:
        return cmdSlot;
    }
    return deleteSlot;
}

std::array<ActionGroup, slotCount> emptyGroups(bool skipTrash)
{
    std::array<ActionGroup, slotCount> groups;
    groups[deleteSlot] = {"delete",
                          QStringLiteral("Deleted from disk"),
                          "flame.fill",
                          rgb(0xFF4E50),
                          QStringLiteral("Caches and build output. Removed for good; your tools regenerate them."),
                          {}};
    if (skipTrash)
        groups[trashSlot] = {"trash",
                             QStringLiteral("Deleted from disk (personal files)"),
                             "flame.fill",
                             rgb(0xF7971E),
                             QStringLiteral("Your files are deleted for good. This cannot be undone."),
                             {}};
    else
        groups[trashSlot] = {
            "trash",
            QStringLiteral("Moved to Trash"),
            "trash.fill",
            rgb(0xF7971E),
            QStringLiteral("Your files go to the Trash first. After cleaning, one click frees that space too."),
            {}};
    groups[appsSlot] = {"apps",
                        QStringLiteral("Apps uninstalled"),
                        "app.badge.checkmark",
                        gradient(Category::apps)[0],
                        QStringLiteral("The app and its settings, caches and data in your Library."),
                        {}};
    groups[evictSlot] = {
        "evict",
        QStringLiteral("Removed from this computer, kept in iCloud"),
        "icloud.and.arrow.up",
        gradient(Category::icloud)[0],
        QStringLiteral("Local copies are removed. Files stay in iCloud and download again when you open them."),
        {}};
    groups[cmdSlot] = {"cmd",
                       QStringLiteral("Cleaned by the tool itself"),
                       "terminal.fill",
                       gradient(Category::caches)[0],
                       QStringLiteral("brew cleanup, xcrun simctl, docker prune."),
                       {}};
    return groups;
}

} // namespace

std::vector<ActionGroup> ActionGroups::group(const std::vector<CleanupItem> &selected, bool skipTrash)
{
    std::array<ActionGroup, slotCount> groups = emptyGroups(skipTrash);
    for (const CleanupItem &item : selected)
        groups[slotOf(item.action.kind)].items.push_back(item);
    std::vector<ActionGroup> result;
    for (ActionGroup &g : groups) {
        if (!g.items.empty())
            result.push_back(std::move(g));
    }
    return result;
}

QString ActionGroups::itemListText(const std::vector<CleanupItem> &items)
{
    constexpr std::size_t shown = 6;
    std::vector<const CleanupItem *> sorted;
    sorted.reserve(items.size());
    for (const CleanupItem &item : items)
        sorted.push_back(&item);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CleanupItem *a, const CleanupItem *b) { return a->size > b->size; });
    QStringList titles;
    for (std::size_t i = 0; i < sorted.size() && i < shown; ++i)
        titles << QString::fromStdString(sorted[i]->title);
    QString text = titles.join(QStringLiteral(" \u00B7 "));
    if (sorted.size() > shown)
        text += QStringLiteral(" + %1 more").arg(sorted.size() - shown);
    return text;
}
