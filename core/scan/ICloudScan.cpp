#include "core/scan/ICloudScan.h"

#include "core/scan/ClaimedPlaces.h"
#include "core/scan/Size.h"
#include "platform/ByteFormat.h"
#include "platform/Home.h"

#include <dirent.h>

#include <string>

namespace {

constexpr std::int64_t downloadMinimumBytes = 20'000'001; // more than 20,000,000 on this computer

// Direct entries of a folder, hidden ones included, in listing order; none when it cannot be listed.
std::vector<std::string> entryNames(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    closedir(dir);
    return names;
}

CleanupItem item(const std::filesystem::path &location, std::string title, std::int64_t size)
{
    CleanupItem item;
    item.id = "icloud:" + location.native();
    item.category = Category::icloud;
    item.title = std::move(title);
    item.path = Home::abbreviateEverywhere(location);
    item.explanation = "Stored in iCloud and downloaded here. Removing the download frees " + formatBytes(size) +
                       " on this computer; it stays in iCloud and on your other devices.";
    item.safety = Safety::safe;
    item.size = size;
    item.action = CleanAction::evict({location});
    item.iconPath = location.native();
    return item;
}

std::string containerTitle(const std::string &name)
{
    if (name.find("whatsapp") != std::string::npos)
        return "WhatsApp chat backup";
    const auto tilde = name.find_last_of('~');
    return (tilde == std::string::npos ? name : name.substr(tilde + 1)) + " iCloud data";
}

} // namespace

std::vector<CleanupItem> Scanner::scanICloud()
{
    std::vector<CleanupItem> items;
    try {
        const std::filesystem::path root = Scanner::home() / "Library/Mobile Documents";
        // What another item claims (a project's build output, a personal folder kept in the
        // cloud, a cache) is not offered again as a download.
        const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::iCloud);
        const auto claimedElsewhere = [&claimed](const std::filesystem::path &location) {
            return claimed.yields(location, {Claimant::iCloud});
        };
        for (const std::string &name : entryNames(root)) {
            const std::filesystem::path entry = root / name;
            if (name == "com~apple~CloudDocs") {
                // iCloud Drive itself is never an item; its top-level entries are.
                for (const std::string &child : entryNames(entry)) {
                    if (child.starts_with('.') || claimedElsewhere(entry / child))
                        continue;
                    const std::int64_t size = Scanner::size(entry / child);
                    if (size >= downloadMinimumBytes)
                        items.push_back(item(entry / child, "iCloud Drive \u203A " + child, size));
                }
                continue;
            }
            if (claimedElsewhere(entry))
                continue;
            const std::int64_t size = Scanner::size(entry);
            if (size >= downloadMinimumBytes)
                items.push_back(item(entry, containerTitle(name), size));
        }
    } catch (...) {
        // Failures while finding things are silent.
    }
    return items;
}
