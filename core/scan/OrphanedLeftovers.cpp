#include "core/scan/AppScanSteps.h"

#include "core/scan/ClaimedPlaces.h"
#include "core/scan/Size.h"
#include "platform/BundleInfo.h"
#include "platform/DirectoryListing.h"
#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"
#include "platform/PathText.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char *, 4> searchedFolders{"Containers", "Application Support", "Saved Application State",
                                                      "HTTPStorages"};
constexpr std::int64_t leftoverThreshold = 20'000'000;

std::string withoutSavedState(std::string name)
{
    constexpr std::string_view marker = ".savedState";
    for (std::size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at))
        name.erase(at, marker.size());
    return name;
}

std::vector<std::string> identifierParts(const std::string &text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        const std::size_t end = dot == std::string::npos ? text.size() : dot;
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        if (dot == std::string::npos)
            return parts;
        start = dot + 1;
    }
}

} // namespace

std::vector<std::pair<std::string, std::vector<fs::path>>>
Scanner::Apps::orphanCandidates(const ApplicationIndex &applications)
{
    const fs::path library = Scanner::home() / "Library";
    const std::string ownIdentifier = asciiLowercase(BundleInfo::identifier);

    // Identifiers in the order first met, so the items come out the same on every scan.
    std::vector<std::pair<std::string, std::vector<fs::path>>> groups;
    std::unordered_map<std::string, std::size_t> groupOf;
    const MountTable mountInfo = MountTable::current();
    for (const char *folder : searchedFolders) {
        for (const fs::path &entry : sortedEntries(library / folder)) {
            // A link, a mount point or a folder with something mounted inside fails every clean.
            if (!HomeWay::isPlain(entry, mountInfo))
                continue;
            const std::string identifier = withoutSavedState(entry.filename().native());
            const std::vector<std::string> parts = identifierParts(identifier);
            if (parts.size() < 3 || identifier.starts_with("com.apple."))
                continue;
            const std::string firstThree = parts[0] + "." + parts[1] + "." + parts[2];
            // The program's own data is never offered as another application's leftover.
            if (asciiLowercase(identifier) == ownIdentifier || asciiLowercase(firstThree) == ownIdentifier)
                continue;
            if (applications.find(identifier) || applications.find(firstThree))
                continue;
            const auto [it, added] = groupOf.try_emplace(identifier, groups.size());
            if (added)
                groups.emplace_back(identifier, std::vector<fs::path>{});
            groups[it->second].second.push_back(entry);
        }
    }
    return groups;
}

std::vector<CleanupItem> Scanner::Apps::orphanedLeftovers(const ApplicationIndex &applications)
{
    // What another item claims (a developer cache, a project's build output) is its own: the
    // places claimed before the applications, of which the cloud downloads are the last.
    const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::iCloud);
    std::vector<CleanupItem> items;
    for (auto &[identifier, locations] : orphanCandidates(applications)) {
        std::erase_if(locations, [&claimed](const fs::path &location) {
            return claimed.yields(location, {Claimant::applications});
        });
        if (locations.empty())
            continue;
        const std::int64_t total = Scanner::size(locations);
        std::string shown;
        for (const fs::path &location : locations) {
            if (!shown.empty())
                shown += ", ";
            shown += Home::abbreviate(location);
        }
        if (total <= leftoverThreshold)
            continue;
        CleanupItem item;
        item.id = "orphan:" + identifier;
        item.category = Category::apps;
        item.title = "Leftovers of " + identifier;
        item.path = shown;
        item.explanation = "Data from an app that is no longer installed. Keep it only if you plan to reinstall the "
                           "app and want its data back.";
        item.safety = Safety::caution;
        item.size = total;
        item.details = {std::to_string(locations.size()) + " folders"};
        item.action = CleanAction::remove(std::move(locations));
        items.push_back(std::move(item));
    }
    return items;
}
