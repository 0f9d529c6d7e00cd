/*
 * Collects the identifiers of the blocking applications in a set, then picks the matching running
 * ones.
 */
#include "app/clean/Cleaner.h"

#include <set>

std::vector<std::string> Cleaner::runningBlockers(const std::vector<CleanupItem> &items,
                                                  const std::vector<RunningApplication> &running)
{
    std::set<std::string> wanted;
    for (const CleanupItem &item : items) {
        if (item.blockingApp)
            wanted.insert(*item.blockingApp);
    }
    std::vector<std::string> names;
    if (wanted.empty())
        return names;
    for (const RunningApplication &app : running) {
        if (wanted.count(app.bundleIdentifier.value_or("")) && app.displayName)
            names.push_back(*app.displayName);
    }
    // Names keep the order of the running list, and two running entries with one identifier give
    // two names.
    return names;
}
