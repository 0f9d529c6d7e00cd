/*
 * Decides what becomes of one examined file and builds the items shown for it. The caller works
 * out age with isOld() and installer status with isInstaller(), then passes both to classify(). A
 * file classed as an item goes to largeFileItem(), while old downloads and screenshots are
 * collected by the caller and handed over as whole groups. No state is kept between calls, and the
 * only disk access made directly here is the look for an extracted copy beside a zip.
 */
#include "core/scan/LargeFileRules.h"

#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/PathText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <limits>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace {

constexpr std::array<std::string_view, 7> installerExtensions = {"dmg", "pkg", "iso", "xip", "apk", "aab", "ipa"};

std::string lowerExtension(const std::filesystem::path &path)
{
    // Only the last extension counts, in lower case: "App.DMG" gives "dmg" and "a.tar.gz" gives
    // "gz". A name such as ".dmg" has no extension by the path rules and gives an empty string.
    std::string extension = path.extension().native();
    if (!extension.empty())
        extension.erase(0, 1); // the dot
    return asciiLowercase(extension);
}

bool itemExists(const std::filesystem::path &path)
{
    // stat() follows links, so a link whose target is gone counts as absent.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

bool isScreenshotName(std::string_view name)
{
    return name.starts_with("Screenshot") || name.starts_with("Screen Recording");
}

// A file with two names among the members (hard links) frees its space once.
std::int64_t total(const std::vector<Scanner::ExaminedFile> &members)
{
    std::int64_t sum = 0;
    std::set<std::pair<dev_t, ino_t>> counted;
    for (const auto &member : members) {
        // An inode of 0 means the identity is unknown, so such members are always added; otherwise
        // they would all look like one file. Two names of a 6 MB file with a known inode add 6 MB,
        // not 12.
        if (member.inode == 0 || counted.insert({member.device, member.inode}).second)
            sum += member.size;
    }
    return sum;
}

// Takes every name, even a second hard link that total() counted once, because the space is freed
// only when no name of the file is left.
CleanAction trashOf(const std::vector<Scanner::ExaminedFile> &members)
{
    std::vector<std::filesystem::path> paths;
    for (const auto &member : members)
        paths.emplace_back(member.path);
    return CleanAction::trash(std::move(paths));
}

} // namespace

std::int64_t Scanner::largeFileThreshold(std::int64_t largeFileMB)
{
    constexpr std::int64_t megabyte = 1'000'000;
    // The limit is divided instead of multiplying first, because signed overflow is undefined.
    // 9,223,372,036,854 is the largest value that still multiplies; one more gives the maximum.
    if (largeFileMB > std::numeric_limits<std::int64_t>::max() / megabyte)
        return std::numeric_limits<std::int64_t>::max();
    if (largeFileMB < std::numeric_limits<std::int64_t>::min() / megabyte)
        return std::numeric_limits<std::int64_t>::min();
    return largeFileMB * megabyte;
}

std::optional<Date> Scanner::lastUsedOf(std::optional<Date> accessed, std::optional<Date> modified)
{
    if (accessed && modified)
        return std::max(*accessed, *modified);
    return accessed ? accessed : modified;
}

bool Scanner::isOld(const std::optional<Date> &lastUsed, std::int64_t oldDownloadDays, Date now)
{
    if (!lastUsed)
        return false;
    // Both sides are doubles, so a huge day count cannot overflow in the multiplication. With 90
    // days the limit is 7,776,000 seconds, and a file of exactly that age is not old yet.
    const double seconds = std::chrono::duration<double>(now - *lastUsed).count();
    return seconds > static_cast<double>(oldDownloadDays) * 86'400.0;
}

bool Scanner::isInstaller(const ExaminedFile &file, LargeFileRoot root)
{
    if (root != LargeFileRoot::downloads || file.size < installerMinimumBytes)
        return false;
    const std::string extension = lowerExtension(file.path);
    return std::find(installerExtensions.begin(), installerExtensions.end(), extension) != installerExtensions.end();
}

Scanner::LargeFileFind Scanner::classify(const ExaminedFile &file, LargeFileRoot root, std::int64_t largeThreshold,
                                         bool old, bool installer)
{
    // This test comes first, so a large or installer file gets its own item even when it is also
    // old, and its bytes are not counted again in a group.
    if (file.size >= largeThreshold || installer)
        return LargeFileFind::item;
    // Empty files are left out: they would add to the group's file count without freeing anything.
    if (root == LargeFileRoot::downloads && old && file.size > 0)
        return LargeFileFind::oldDownload;
    if (root == LargeFileRoot::desktop && old && isScreenshotName(std::filesystem::path(file.path).filename().native()))
        return LargeFileFind::oldScreenshot;
    return LargeFileFind::none;
}

CleanupItem Scanner::largeFileItem(const ExaminedFile &file, bool installer, bool old)
{
    const std::filesystem::path path(file.path);
    CleanupItem item;
    item.id = "file:" + file.path;
    item.category = Category::largeFiles;
    item.title = path.filename().native();
    item.path = Home::abbreviateEverywhere(path);
    item.explanation = installer ? "Installer or app package. Not needed once the app is installed."
                                 : "Large file. Move it to an external drive or the cloud if you still need it.";
    // For "photos.zip" this looks for "photos" in the same folder. A match replaces only the
    // explanation; the safety level below still depends on `installer` alone.
    if (lowerExtension(path) == "zip" && itemExists(path.parent_path() / path.stem()))
        item.explanation =
            "An extracted copy exists next to it (" + path.stem().native() + "/). You only need one of them.";
    item.safety = installer ? Safety::safe : Safety::review;
    item.size = file.size;
    item.action = CleanAction::trash({path});
    item.lastUsed = file.lastUsed;
    item.isStale = old;
    // The large-file scan also uses this path to recognise a file reached through two roots, so it
    // must stay the full path of the file.
    item.iconPath = file.path;
    return item;
}

std::optional<CleanupItem> Scanner::oldDownloadsItem(const std::vector<ExaminedFile> &members)
{
    // An empty group totals 0, which is below the minimum, so it gives no item.
    const std::int64_t size = total(members);
    if (size < oldDownloadsMinimumBytes)
        return std::nullopt;
    CleanupItem item;
    item.id = "old-downloads";
    item.category = Category::largeFiles;
    item.title = "Downloads not opened in 3+ months";
    item.path = "~/Downloads";
    item.explanation = std::to_string(members.size()) + " files you downloaded and never went back to.";
    item.safety = Safety::review;
    item.size = size;
    item.action = trashOf(members);
    item.iconPath = (Scanner::home() / "Downloads").native();
    for (std::size_t i = 0; i < members.size() && i < 4; ++i)
        item.details.push_back(std::filesystem::path(members[i].path).filename().native());
    // Up to four names are listed and the rest are summed up: four members give four names, while
    // seven give four names and "+ 3 more".
    if (members.size() >= 5)
        item.details.push_back("+ " + std::to_string(members.size() - 4) + " more");
    return item;
}

std::optional<CleanupItem> Scanner::oldScreenshotsItem(const std::vector<ExaminedFile> &members)
{
    const std::int64_t size = total(members);
    if (size < oldScreenshotsMinimumBytes)
        return std::nullopt;
    CleanupItem item;
    item.id = "old-screenshots";
    item.category = Category::largeFiles;
    item.title = "Old screenshots & recordings";
    item.path = "~/Desktop";
    item.explanation = std::to_string(members.size()) + " screenshots on your Desktop older than 3 months.";
    item.safety = Safety::review;
    item.size = size;
    item.action = trashOf(members);
    return item;
}
