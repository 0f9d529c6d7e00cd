#include "core/scan/LargeFileScan.h"

#include "core/model/Preferences.h"
#include "core/scan/LargeFileRules.h"
#include "core/scan/PersonalFolderWalk.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "core/scan/TreeWalk.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <set>
#include <string>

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

LargeFileRoot kindOf(const std::filesystem::path &root)
{
    const std::string name = root.filename().native();
    return name == "Downloads" ? LargeFileRoot::downloads
           : name == "Desktop" ? LargeFileRoot::desktop
                               : LargeFileRoot::other;
}

// The settings are read anew for every file, so a change during the scan counts at once.
struct Thresholds {
    std::int64_t largeBytes = Scanner::largeFileThreshold(Preferences::integer(Preferences::Key::largeFileMB));
    std::int64_t oldDays = Preferences::integer(Preferences::Key::oldDownloadDays);
};

struct Examined {
    ExaminedFile file;
    bool old = false;
    bool installer = false;
    LargeFileFind find = LargeFileFind::none;
};

Examined examine(std::string path, std::int64_t allocated, Date accessed, Date modified, LargeFileRoot root)
{
    const Thresholds thresholds;
    Examined examined{{std::move(path), allocated, Scanner::lastUsedOf(accessed, modified), 0, 0}};
    examined.old = Scanner::isOld(examined.file.lastUsed, thresholds.oldDays, std::chrono::system_clock::now());
    examined.installer = Scanner::isInstaller(examined.file, root);
    examined.find = Scanner::classify(examined.file, root, thresholds.largeBytes, examined.old, examined.installer);
    return examined;
}

RootFinds scanRoot(const std::filesystem::path &root, const std::optional<Scanner::PersonalFolderWalk> &walk)
{
    RootFinds finds;
    if (!walk)
        return finds;
    const LargeFileRoot kind = kindOf(root);
    TreeWalk::Options options;
    options.packageContents = false;
    options.dates = true;
    options.skippedFolderNames = {".git"};
    for (const auto &rule : Rules::artifacts())
        options.skippedFolderNames.push_back(rule.folder);
    options.skippedPlaces = walk->skippedPlaces;

    // The walk runs in parallel and keeps only the files that find a place; the kept files
    // come back sorted by path and are placed again in that order.
    const auto files = TreeWalk::regularFiles(walk->start, options, [&](const TreeWalk::Entry &entry) {
        if (skipsEntry(entry.name))
            return false;
        return examine(entry.path().native(), entry.allocated, entry.accessed, entry.modified, kind).find !=
               LargeFileFind::none;
    });
    for (const TreeWalk::File &file : files) {
        Examined examined = examine(file.path.native(), file.allocated, file.accessed, file.modified, kind);
        examined.file.device = file.device;
        examined.file.inode = file.inode;
        switch (examined.find) {
        case LargeFileFind::item:
            finds.items.push_back(Scanner::largeFileItem(examined.file, examined.installer, examined.old));
            break;
        case LargeFileFind::oldDownload:
            finds.oldDownloads.push_back(std::move(examined.file));
            break;
        case LargeFileFind::oldScreenshot:
            finds.oldScreenshots.push_back(std::move(examined.file));
            break;
        case LargeFileFind::none:
            break;
        }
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
        // Each root is walked only where a clean could take what it finds, and around the places
        // other items claim (a cache or a Trash that a variable put inside Documents).
        const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::personalFolders);
        const MountTable mountInfo = MountTable::current();
        std::vector<std::optional<PersonalFolderWalk>> walks;
        for (const std::filesystem::path &root : roots)
            walks.push_back(PersonalFolderWalk::of(root, claimed, mountInfo));
        std::vector<RootFinds> perRoot(roots.size());
        tbb::parallel_for(std::size_t{0}, roots.size(),
                          [&](std::size_t i) { perRoot[i] = scanRoot(roots[i], walks[i]); });

        // A root linked into another (a Desktop kept inside Documents) is walked where it leads,
        // so two roots can reach the same file: it is offered once, as the earlier root found it.
        std::set<std::string> taken;
        std::vector<CleanupItem> items;
        std::vector<ExaminedFile> oldDownloads;
        std::vector<ExaminedFile> oldScreenshots;
        for (RootFinds &finds : perRoot) {
            for (CleanupItem &item : finds.items) {
                const std::string path = item.iconPath.value_or(item.id);
                if (taken.insert(path).second)
                    items.push_back(std::move(item));
            }
            for (ExaminedFile &file : finds.oldDownloads) {
                if (taken.insert(file.path).second)
                    oldDownloads.push_back(std::move(file));
            }
            for (ExaminedFile &file : finds.oldScreenshots) {
                if (taken.insert(file.path).second)
                    oldScreenshots.push_back(std::move(file));
            }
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
