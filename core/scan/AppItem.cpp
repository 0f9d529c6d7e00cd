/*
 * Builds the uninstall item for one application bundle. `offeredBundleInfo` decides whether the
 * bundle qualifies and yields its property list and identifier, from which come the name and then
 * the leftover places. `appItem` measures the bundle, drops leftovers claimed elsewhere, and picks
 * the clean action by whether administrator rights are needed. `bundleLeftovers` shares the first
 * steps but applies neither the size threshold nor the claims.
 */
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

// Both limits are in bytes and must be exceeded: a bundle of exactly 5,000,000 bytes gives no
// item.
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
    // sysconf may return -1 when there is no fixed limit, hence the fallback size.
    std::vector<char> buffer(bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 16384);
    passwd entry{};
    passwd *result = nullptr;
    // getpwuid_r returns 0 with a null `result` when the user id has no entry, so both are tested.
    // The name lies inside `buffer` and has to be copied out before returning.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result) != 0 || !result || !result->pw_name)
        return std::nullopt;
    return std::string(result->pw_name);
}

} // namespace

namespace {
// The information dictionary of a bundle that may give an item, with its identifier.
std::optional<std::pair<PropertyList, std::string>> offeredBundleInfo(const fs::path &bundle)
{
    std::error_code error;
    if (!fs::is_directory(bundle, error))
        return std::nullopt;
    std::optional<PropertyList> info = PropertyList::readFile(ApplicationIndex::infoFile(bundle));
    if (!info || !info->isDictionary() || info->keys().empty())
        return std::nullopt;
    std::optional<std::string> identifier = info->string("CFBundleIdentifier");
    // These two identifiers, one of them this program's own, never give an item, nor does a bundle
    // without an identifier.
    if (!identifier || *identifier == "com.apple.Safari" || *identifier == BundleInfo::identifier)
        return std::nullopt;
    return std::make_pair(std::move(*info), std::move(*identifier));
}
} // namespace

std::vector<fs::path> Scanner::Apps::bundleLeftovers(const fs::path &bundle)
{
    const auto info = offeredBundleInfo(bundle);
    if (!info)
        return {};
    return Scanner::leftoverURLs(info->second, applicationName(info->first, bundle));
}

bool Scanner::Apps::needsAdministrator(const fs::path &bundle)
{
    // Removing an entry takes write access to the folder that holds it, so the parent is tested
    // rather than the bundle.
    if (access(bundle.parent_path().c_str(), W_OK) != 0)
        return true;
    struct stat st {};
    // lstat looks at the entry itself, so a linked bundle is judged by the link's owner. If it
    // can't be read, the answer is no.
    if (lstat(bundle.c_str(), &st) != 0)
        return false;
    return ownerName(st.st_uid) == "root";
}

std::optional<CleanupItem> Scanner::Apps::appItem(const fs::path &bundle, Date now)
{
    // The places claimed before the applications: the cloud downloads are the last of them.
    return appItem(bundle, now, ClaimedPlaces::through(Claimant::iCloud));
}

std::optional<CleanupItem> Scanner::Apps::appItem(const fs::path &bundle, Date now, const ClaimedPlaces &claimed)
{
    const auto offered = offeredBundleInfo(bundle);
    if (!offered)
        return std::nullopt;
    // Both references point into `offered`, which has to stay alive and unmoved until the item is
    // built.
    const PropertyList &info = offered->first;
    const std::string &identifier = offered->second;
    const std::string name = applicationName(info, bundle);
    const std::optional<std::string> version = info.string("CFBundleShortVersionString");

    const MeasuredTree bundleTree = Scanner::measure(bundle);
    const std::int64_t bundleSize = bundleTree.bytes;
    // The bundle alone is weighed: a small application gives no item however large its leftovers
    // are, and they are not measured.
    if (bundleSize <= bundleThreshold)
        return std::nullopt;

    // A leftover that another item claims (Xcode's cache is a developer cache) is that item's.
    std::vector<fs::path> leftovers = Scanner::leftoverURLs(identifier, name);
    std::erase_if(leftovers,
                  [&claimed](const fs::path &leftover) { return claimed.yields(leftover, {Claimant::applications}); });
    // The bundle and its leftovers as one tree: a file linked into two of them counts once.
    std::vector<MeasuredTree> trees{bundleTree};
    for (const fs::path &leftover : leftovers)
        trees.push_back(Scanner::measure(leftover));
    const std::int64_t total = sizeTogether(trees);
    // The bundle's tree went in first, so dropping the first element leaves just the leftovers.
    // With a 10 MB bundle and 3 MB of leftovers sharing a 1 MB linked file, the total is 12 MB and
    // the leftovers are 3 MB, so the detail lines can add up to more than the item's size.
    trees.erase(trees.begin());
    const std::int64_t leftoverSize = sizeTogether(trees);

    // No Linux source records when an application was last opened.
    const std::optional<Date> lastUsed;
    // Without a date `isStaleApp` returns true before it looks at the day limit.
    const bool stale = Scanner::isStaleApp(lastUsed, now, Preferences::integer(Preferences::Key::unusedAppDays));
    std::error_code error;
    // The error-code form doesn't throw; a receipt that can't be checked counts as absent.
    const bool fromAppStore = fs::exists(bundle / "Contents/_MASReceipt", error);
    const bool administrator = needsAdministrator(bundle);

    // Only the bundle's part depends on the rights. Leftovers are removed directly in either case,
    // listed after the bundle's action.
    CleanAction action = administrator ? CleanAction::adminDelete({bundle}) : CleanAction::trash({bundle});
    if (!leftovers.empty())
        action = CleanAction::combo({std::move(action), CleanAction::remove(leftovers)});

    CleanupItem item;
    // The path rather than the identifier makes the id, so two copies of one application in
    // different folders stay separate items.
    item.id = "app:" + bundle.native();
    item.category = Category::apps;
    item.title = name;
    item.path = Home::abbreviate(bundle);
    item.explanation =
        Scanner::lastUseSentence(lastUsed, now) + " Uninstalling removes the app and its settings, caches and data.";
    item.safety = Safety::review;
    item.size = total;
    item.action = std::move(action);
    item.lastUsed = lastUsed;
    item.isStale = stale;
    item.blockingApp = identifier;
    item.iconPath = bundle.native();
    item.details.push_back("App " + formatBytes(bundleSize));
    // Affects the wording only: smaller leftovers get no line here but are still in the item's
    // size and action.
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
