/*
 * Splits the size of the system node, the entry without a url, into named parts, largest first.
 * The result is empty below the top level, without a MacInfo, or while that node is unmeasured.
 */
#include "ui/logic/spacemap/SystemParts.h"

#include <algorithm>

std::vector<SystemPart> SystemParts::systemParts(bool atTop, const std::optional<MacInfo> &info,
                                                 const std::vector<MapNode> &entries)
{
    if (!atTop || !info)
        return {};
    const auto system = std::find_if(entries.begin(), entries.end(), [](const MapNode &n) { return !n.url; });
    if (system == entries.end() || !system->size)
        return {};
    // Unmeasured entries count as 0, so the protected folders' part shrinks as their sizes arrive.
    std::int64_t measured = 0;
    for (const MapNode &node : entries) {
        if (node.url)
            measured += node.size.value_or(0);
    }

    const std::vector<SystemPart> candidates = {
        {QStringLiteral("macOS (read-only system)"), QStringLiteral("apple.logo"), info->systemVolumeUsed},
        {QStringLiteral("Boot files, Rosetta & system add-ons"), QStringLiteral("bolt.shield"), info->prebootUsed},
        {QStringLiteral("Swap & sleep image"), QStringLiteral("memorychip"), info->vmUsed},
        {QStringLiteral("Downloaded macOS updates"), QStringLiteral("arrow.down.circle"), info->updateUsed},
        {QStringLiteral("Protected folders & other users"), QStringLiteral("lock"),
         std::max<std::int64_t>(0, info->dataVolumeUsed - measured)},
    };
    std::vector<SystemPart> kept;
    std::int64_t keptBytes = 0;
    for (const SystemPart &part : candidates) {
        // A part left out here isn't lost: its bytes stay in `rest`.
        if (part.bytes > partBytes) {
            kept.push_back(part);
            keptBytes += part.bytes;
        }
    }
    // With a system size of 30 and kept parts of 20 and 6, the rest is 4.
    const std::int64_t rest = *system->size - keptBytes;
    if (rest > restBytes)
        kept.push_back({QStringLiteral("Snapshots, recovery & other"), QStringLiteral("clock.arrow.circlepath"), rest});
    // Stable, so parts of equal size keep the order above.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const SystemPart &a, const SystemPart &b) { return a.bytes > b.bytes; });
    return kept;
}
