#include "core/scan/AppScanSteps.h"

#include "core/model/Preferences.h"
#include "core/scan/AppScan.h"
#include "core/scan/Size.h"
#include "platform/BundleInfo.h"
#include "platform/ByteFormat.h"
#include "platform/Home.h"
#include "platform/PropertyList.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t bundleThreshold = 5'000'000;
constexpr std::int64_t leftoverLineThreshold = 1'000'000;

// The first of the display name, the bundle name and the file name that is not empty once
// trimmed: a name of blanks alone would leave the item without a title.
std::string applicationName(const PropertyList &info, const fs::path &bundle)
{
    for (const char *key : {"CFBundleDisplayName", "CFBundleName"}) {
        if (const std::optional<std::string> value = info.string(key)) {
            std::string trimmed = Scanner::trimmedAppName(*value);
            if (!trimmed.empty())
                return trimmed;
        }
    }
    return Scanner::trimmedAppName(bundle.stem().native());
}

std::optional<std::string> ownerName(uid_t uid)
{
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 16384);
    passwd entry{};
    passwd *result = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result) != 0 || !result || !result->pw_name)
        return std::nullopt;
    return std::string(result->pw_name);
}

} // namespace

bool Scanner::Apps::needsAdministrator(const fs::path &bundle)
{
    if (access(bundle.parent_path().c_str(), W_OK) != 0)
        return true;
    struct stat st {};
    if (lstat(bundle.c_str(), &st) != 0)
        return false;
    return ownerName(st.st_uid) == "root";
}

std::optional<CleanupItem> Scanner::Apps::appItem(const fs::path &bundle, Date now)
{
    std::error_code error;
    if (!fs::is_directory(bundle, error))
        return std::nullopt;
    const std::optional<PropertyList> info = PropertyList::readFile(ApplicationIndex::infoFile(bundle));
    if (!info || !info->isDictionary() || info->keys().empty())
        return std::nullopt;
    const std::optional<std::string> identifier = info->string("CFBundleIdentifier");
    if (!identifier || *identifier == "com.apple.Safari" || *identifier == BundleInfo::identifier)
        return std::nullopt;
    const std::string name = applicationName(*info, bundle);
    const std::optional<std::string> version = info->string("CFBundleShortVersionString");

    const std::int64_t bundleSize = Scanner::size(bundle);
    if (bundleSize <= bundleThreshold)
        return std::nullopt;

    const std::vector<fs::path> leftovers = Scanner::leftoverURLs(*identifier, name);
    std::int64_t leftoverSize = 0;
    for (const fs::path &leftover : leftovers)
        leftoverSize += Scanner::size(leftover);

    // No Linux source records when an application was last opened.
    const std::optional<Date> lastUsed;
    const bool stale = Scanner::isStaleApp(lastUsed, now, Preferences::integer(Preferences::Key::unusedAppDays));
    const bool fromAppStore = fs::exists(bundle / "Contents/_MASReceipt", error);
    const bool administrator = needsAdministrator(bundle);

    CleanAction action = administrator ? CleanAction::adminDelete({bundle}) : CleanAction::trash({bundle});
    if (!leftovers.empty())
        action = CleanAction::combo({std::move(action), CleanAction::remove(leftovers)});

    CleanupItem item;
    item.id = "app:" + bundle.native();
    item.category = Category::apps;
    item.title = name;
    item.path = Home::abbreviate(bundle);
    item.explanation =
        Scanner::lastUseSentence(lastUsed, now) + " Uninstalling removes the app and its settings, caches and data.";
    item.safety = Safety::review;
    item.size = bundleSize + leftoverSize;
    item.action = std::move(action);
    item.lastUsed = lastUsed;
    item.isStale = stale;
    item.blockingApp = *identifier;
    item.iconPath = bundle.native();
    item.details.push_back("App " + formatBytes(bundleSize));
    if (leftoverSize > leftoverLineThreshold)
        item.details.push_back("Data & leftovers " + formatBytes(leftoverSize) + " in " +
                               std::to_string(leftovers.size()) + (leftovers.size() == 1 ? " place" : " places"));
    if (version)
        item.details.push_back("Version " + *version);
    if (fromAppStore)
        item.details.push_back("From the App Store");
    if (administrator)
        item.details.push_back("Needs your admin password");
    return item;
}
