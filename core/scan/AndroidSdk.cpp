#include "core/scan/AndroidSdk.h"

#include "core/scan/ClaimedPlaces.h"
#include "core/scan/FileTime.h"
#include "core/scan/HomePlaces.h"
#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"
#include "platform/NaturalCompare.h"
#include "platform/PlaceCounterparts.h"

#include <algorithm>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
constexpr const char *androidStudio = "com.google.android.studio";

std::vector<fs::path> entries(const fs::path &folder)
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        found.push_back(it->path());
    return found;
}

CleanupItem deleteItem(const fs::path &location)
{
    CleanupItem item;
    item.category = Category::simulators;
    item.path = Home::abbreviate(location);
    item.safety = Safety::caution;
    item.size = Scanner::size(location);
    item.action = CleanAction::remove({location});
    return item;
}

// The entry's own modification date, a link not followed.
std::optional<Date> modified(const fs::path &location)
{
    struct stat st {};
    if (::lstat(location.c_str(), &st) != 0)
        return std::nullopt;
    return Scanner::fileTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}
} // namespace

std::vector<std::string> AndroidSdk::sortedNdkVersions(std::vector<std::string> names)
{
    std::erase_if(names, [](const std::string &name) { return name.empty() || name.front() == '.'; });
    std::stable_sort(names.begin(), names.end(), naturalLess);
    return names;
}

std::vector<CleanupItem> AndroidSdk::items(const fs::path &home)
{
    std::vector<CleanupItem> found;
    // Two SDKs (the macOS place and ~/Android/Sdk) may hold the same NDK version: the second
    // one's item carries its path, so no two items share an id.
    std::set<std::string> ids;
    const auto unique = [&ids](std::string id, const fs::path &sdk) {
        if (!ids.insert(id).second) {
            id += ":" + sdk.native();
            ids.insert(id);
        }
        return id;
    };

    // An SDK reached through a link is another SDK's second name (~/Library/Android/sdk made a
    // link to ~/Android/Sdk) or lies outside the home: existingPlaces leaves it out, so each is
    // offered once under its own name, or not. An SDK with something mounted inside it still has
    // its other folders offered.
    for (const fs::path &sdk :
         Scanner::existingPlaces(PlaceCounterparts::locations(home, "Library/Android/sdk"), false)) {
        std::vector<std::string> names;
        for (const fs::path &entry : entries(sdk / "ndk"))
            names.push_back(entry.filename().native());
        const std::vector<std::string> versions = sortedNdkVersions(std::move(names));
        for (std::size_t i = 0; i < versions.size(); ++i) {
            CleanupItem item = deleteItem(sdk / "ndk" / versions[i]);
            item.id = unique("ndk:" + versions[i], sdk);
            item.title = "Android NDK " + versions[i];
            item.explanation =
                i + 1 == versions.size()
                    ? "Newest NDK. Only needed for native (C/C++) code, incl. React Native & Flutter "
                      "plugins. Gradle re-installs it if a project asks."
                    : "Older NDK version. Gradle re-installs it automatically if a project still pins it.";
            item.blockingApp = androidStudio;
            found.push_back(std::move(item));
        }

        const fs::path images = sdk / "system-images";
        std::error_code ec;
        if (fs::exists(images, ec)) {
            CleanupItem item = deleteItem(images);
            item.id = unique("android-images", sdk);
            item.title = "Android emulator system images";
            item.explanation = "Emulator OS images. Re-download from Android Studio \u2192 SDK Manager.";
            found.push_back(std::move(item));
        }
    }

    for (const fs::path &entry : entries(home / ".android/avd")) {
        if (entry.extension() != ".avd")
            continue;
        CleanupItem item = deleteItem(entry);
        item.id = "avd:" + entry.filename().native();
        item.title = "Emulator " + entry.stem().native();
        item.explanation = "Android emulator disk and snapshots. Recreate it in Device Manager.";
        item.lastUsed = modified(entry);
        item.blockingApp = androidStudio;
        found.push_back(std::move(item));
    }
    // Only what a clean could take whole: nothing reached through a link (a linked `ndk` folder or
    // ~/.android) or on another file system; and nothing a developer cache claims (the cache
    // variable pointed inside the SDK).
    const MountTable mountInfo = MountTable::current();
    const Scanner::ClaimedPlaces claimed = Scanner::ClaimedPlaces::through(Scanner::Claimant::androidSdk);
    std::erase_if(found, [&](const CleanupItem &item) {
        const fs::path location = item.action.urls().front();
        return !HomeWay::isPlain(location, mountInfo) || claimed.yields(location, {Scanner::Claimant::androidSdk});
    });
    return found;
}
