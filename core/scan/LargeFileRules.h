#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// How the large-file scan sorts what it finds: large files and installers become items of
// their own, old downloads and old screenshots are gathered into one item each.
namespace Scanner {

inline constexpr std::int64_t installerMinimumBytes = 20'000'001;
inline constexpr std::int64_t oldDownloadsMinimumBytes = 10'000'001;
inline constexpr std::int64_t oldScreenshotsMinimumBytes = 5'000'001;

// Which of the scanned folders a file was found under.
enum class LargeFileRoot { other, downloads, desktop };

// One regular file as the scan sees it.
struct ExaminedFile {
    std::string path;
    std::int64_t size = 0;        // allocated bytes on disk
    std::optional<Date> lastUsed; // the later of access and modification
    // Which file it is, so that a group holding two names of one file (hard links) counts it once;
    // 0 when unknown.
    dev_t device = 0;
    ino_t inode = 0;
};

enum class LargeFileFind { none, item, oldDownload, oldScreenshot };

// "largeFileMB" in bytes; a value too large to count in bytes means no file is large.
std::int64_t largeFileThreshold(std::int64_t largeFileMB);

// The later of the two dates, either one alone, or none.
std::optional<Date> lastUsedOf(std::optional<Date> accessed, std::optional<Date> modified);

// More than `oldDownloadDays` days (of 86,400 seconds) from `lastUsed` to `now`; never without a date.
bool isOld(const std::optional<Date> &lastUsed, std::int64_t oldDownloadDays, Date now);

// A disk image or app package of more than 20,000,000 bytes under Downloads.
bool isInstaller(const ExaminedFile &file, LargeFileRoot root);

// Where one file goes; each file goes to one place at most.
LargeFileFind classify(const ExaminedFile &file, LargeFileRoot root, std::int64_t largeThreshold, bool old,
                       bool installer);

// The item of one large file or installer.
CleanupItem largeFileItem(const ExaminedFile &file, bool installer, bool old);

// The grouped items, or none when the members' total stays below the group's minimum.
std::optional<CleanupItem> oldDownloadsItem(const std::vector<ExaminedFile> &members);
std::optional<CleanupItem> oldScreenshotsItem(const std::vector<ExaminedFile> &members);

} // namespace Scanner
