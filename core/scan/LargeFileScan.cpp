#include "core/scan/LargeFileScan.h"

#include "core/model/Preferences.h"
#include "core/scan/FileDates.h"
#include "core/scan/FileWalk.h"
#include "core/scan/LargeFileRules.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "platform/Package.h"

#include <tbb/parallel_for.h>

#include <algorithm>

namespace {

using Scanner::ExaminedFile;
using Scanner::LargeFileFind;
using Scanner::LargeFileRoot;

bool skipsEntry(std::string_view name)
{
    if (name == ".git")
        return true;
    const auto &rules = Rules::artifacts();
    return std::any_of(rules.begin(), rules.end(),
                       [&](const Rules::ArtifactRule &rule) { return rule.folder == name; });
}

// What one root gives; roots are walked in parallel and their finds joined in root order.
struct RootFinds {
    std::vector<CleanupItem> items;
    std::vector<ExaminedFile> oldDownloads;
    std::vector<ExaminedFile> oldScreenshots;
};

RootFinds scanRoot(const std::filesystem::path &root)
{
    RootFinds finds;
    const std::string name = root.filename().native();
    const LargeFileRoot kind = name == "Downloads" ? LargeFileRoot::downloads
                               : name == "Desktop" ? LargeFileRoot::desktop
                                                   : LargeFileRoot::other;
    const Scanner::WalkRules rules{
        .skipsHidden = false, .skipsName = skipsEntry, .isPackage = Package::hasPackageExtension};
    try {
        Scanner::walkRegularFiles(root, rules, [&](const std::string &path, const struct stat &status) {
            // Read for every file, so a change during the scan counts at once.
            const std::int64_t threshold =
                Scanner::largeFileThreshold(Preferences::integer(Preferences::Key::largeFileMB));
            const std::int64_t oldDays = Preferences::integer(Preferences::Key::oldDownloadDays);

            ExaminedFile file{path, static_cast<std::int64_t>(status.st_blocks) * 512,
                              Scanner::lastUsedOf(Scanner::dateOf(status.st_atim), Scanner::dateOf(status.st_mtim))};
            const bool old = Scanner::isOld(file.lastUsed, oldDays, std::chrono::system_clock::now());
            const bool installer = Scanner::isInstaller(file, kind);
            switch (Scanner::classify(file, kind, threshold, old, installer)) {
            case LargeFileFind::item:
                finds.items.push_back(Scanner::largeFileItem(file, installer, old));
                break;
            case LargeFileFind::oldDownload:
                finds.oldDownloads.push_back(std::move(file));
                break;
            case LargeFileFind::oldScreenshot:
                finds.oldScreenshots.push_back(std::move(file));
                break;
            case LargeFileFind::none:
                break;
            }
        });
    } catch (...) {
        // A walk that fails part-way gives what it found so far.
    }
    return finds;
}

} // namespace

std::vector<std::filesystem::path> Scanner::largeFileRoots()
{
    const std::filesystem::path home = Scanner::home();
    return {home / "Downloads", home / "Desktop", home / "Documents", home / "Movies", home / "Music"};
}

std::vector<CleanupItem> Scanner::scanLargeFiles()
{
    try {
        const std::vector<std::filesystem::path> roots = largeFileRoots();
        std::vector<RootFinds> perRoot(roots.size());
        tbb::parallel_for(std::size_t{0}, roots.size(), [&](std::size_t i) { perRoot[i] = scanRoot(roots[i]); });

        std::vector<CleanupItem> items;
        std::vector<ExaminedFile> oldDownloads;
        std::vector<ExaminedFile> oldScreenshots;
        for (RootFinds &finds : perRoot) {
            std::move(finds.items.begin(), finds.items.end(), std::back_inserter(items));
            std::move(finds.oldDownloads.begin(), finds.oldDownloads.end(), std::back_inserter(oldDownloads));
            std::move(finds.oldScreenshots.begin(), finds.oldScreenshots.end(), std::back_inserter(oldScreenshots));
        }
        if (auto group = oldDownloadsItem(oldDownloads))
            items.push_back(std::move(*group));
        if (auto group = oldScreenshotsItem(oldScreenshots))
            items.push_back(std::move(*group));
        return items;
    } catch (...) {
        return {};
    }
}
