#include "app/Insight.h"

#include "app/ItemQueries.h"
#include "platform/ByteFormat.h"

#include <algorithm>

namespace {

bool startsWith(const std::string &text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

Insight make(std::string icon, Category category, std::string text)
{
    return {QUuid::createUuid(), std::move(icon), gradient(category).front(), std::move(text), category};
}

struct Tally {
    std::size_t count = 0;
    std::int64_t bytes = 0;
    void add(const CleanupItem &item)
    {
        ++count;
        bytes += item.size;
    }
};

} // namespace

std::vector<Insight> insightsFor(const std::vector<CleanupItem> &items)
{
    using namespace ItemQueries;
    std::vector<Insight> lines;

    Tally staleProjects;
    for (const CleanupItem &item : itemsIn(items, Category::projects)) {
        if (item.isStale)
            staleProjects.add(item);
    }
    if (staleProjects.count > 0) {
        lines.push_back(make("clock.badge.exclamationmark", Category::projects,
                             std::to_string(staleProjects.count) + " project folders untouched for 30+ days hold " +
                                 formatBytes(staleProjects.bytes) + "."));
    }

    Tally unusedApps;
    for (const CleanupItem &item : itemsIn(items, Category::apps)) {
        if (item.isStale && startsWith(item.id, "app:"))
            unusedApps.add(item);
    }
    if (unusedApps.count > 0) {
        lines.push_back(make("app.dashed", Category::apps,
                             std::to_string(unusedApps.count) + " apps not opened in 3+ months use " +
                                 formatBytes(unusedApps.bytes) + "."));
    }

    const std::int64_t cloud = total(items, Category::icloud);
    if (cloud > 500'000'000) {
        lines.push_back(
            make("icloud.and.arrow.down", Category::icloud,
                 formatBytes(cloud) +
                     " of iCloud files are stored on this computer. Remove the downloads; they stay in iCloud."));
    }

    const auto duplicates = itemsIn(items, Category::duplicates);
    if (!duplicates.empty()) {
        lines.push_back(make("doc.on.doc", Category::duplicates,
                             std::to_string(duplicates.size()) + " sets of identical files waste " +
                                 formatBytes(total(items, Category::duplicates)) + "."));
    }

    const auto large = itemsIn(items, Category::largeFiles);
    const auto unzipped = std::find_if(large.begin(), large.end(), [](const CleanupItem &item) {
        return item.explanation.find("extracted copy") != std::string::npos;
    });
    if (unzipped != large.end()) {
        lines.push_back(
            make("doc.zipper", Category::largeFiles,
                 unzipped->title + " (" + formatBytes(unzipped->size) + ") was already unzipped next to itself."));
    }

    Tally oldRuntimes;
    for (const CleanupItem &item : itemsIn(items, Category::simulators)) {
        if (startsWith(item.id, "runtime:") && !startsWith(item.explanation, "Your newest"))
            oldRuntimes.add(item);
    }
    if (oldRuntimes.count > 0) {
        lines.push_back(make("iphone.slash", Category::simulators,
                             std::to_string(oldRuntimes.count) + " older simulator runtime(s) take " +
                                 formatBytes(oldRuntimes.bytes) + "."));
    }
    return lines;
}
