/*
 * Lists the bundles folder by folder, reads each one's property list and keys its location by the
 * lower-cased identifier. Lookups lower-case their argument with the same function, and the two
 * must stay in step or nothing with capitals is found.
 */
#include "platform/ApplicationIndex.h"

#include "platform/DirectoryListing.h"
#include "platform/Home.h"
#include "platform/PathText.h"
#include "platform/PropertyList.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The comparison is case-sensitive, and a name that is only ".app" has no extension, so it does
// not count.
bool isBundleName(const fs::path &location)
{
    return location.extension() == ".app";
}

} // namespace

std::vector<fs::path> ApplicationIndex::standardFolders()
{
    return {fs::path("/Applications"), Home::path() / "Applications"};
}

std::vector<fs::path> ApplicationIndex::bundlesIn(const std::vector<fs::path> &folders)
{
    std::vector<fs::path> bundles;
    for (const fs::path &folder : folders) {
        for (const fs::path &entry : sortedEntries(folder)) {
            if (isBundleName(entry)) {
                bundles.push_back(entry);
                continue;
            }
            // A link is not descended: a bundle reached through one would be removed from
            // a place other than the one shown.
            std::error_code error;
            // symlink_status describes the entry itself; status would follow a link and report the
            // folder behind it.
            if (fs::symlink_status(entry, error).type() != fs::file_type::directory || error)
                continue;
            for (const fs::path &inner : sortedEntries(entry)) {
                if (isBundleName(inner))
                    bundles.push_back(inner);
            }
        }
    }
    return bundles;
}

fs::path ApplicationIndex::infoFile(const fs::path &bundle)
{
    return bundle / "Contents" / "Info.plist";
}

ApplicationIndex::ApplicationIndex(const std::vector<fs::path> &folders)
{
    for (const fs::path &bundle : bundlesIn(folders)) {
        const std::optional<PropertyList> info = PropertyList::readFile(infoFile(bundle));
        // A bundle without a usable property list or identifier stays out of the index, though
        // bundlesIn() still lists it.
        if (!info)
            continue;
        const std::optional<std::string> identifier = info->string("CFBundleIdentifier");
        if (!identifier || identifier->empty())
            continue;
        // try_emplace keeps the earlier entry, so with the standard folders "/Applications" wins
        // over the home folder.
        byIdentifier_.try_emplace(asciiLowercase(*identifier), bundle);
    }
}

std::optional<fs::path> ApplicationIndex::find(std::string_view bundleID) const
{
    const auto it = byIdentifier_.find(asciiLowercase(bundleID));
    if (it == byIdentifier_.end())
        return std::nullopt;
    return it->second;
}
