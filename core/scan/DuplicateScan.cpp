#include "core/scan/DuplicateScan.h"

#include "core/scan/FileDates.h"
#include "core/scan/FileDigest.h"
#include "core/scan/PersonalFolderWalk.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "core/scan/TreeWalk.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"

#include <tbb/parallel_for.h>

#include <algorithm>

namespace {

bool isArtifactName(std::string_view name)
{
    const auto &rules = Rules::artifacts();
    return std::any_of(rules.begin(), rules.end(),
                       [&](const Rules::ArtifactRule &rule) { return rule.folder == name; });
}

std::vector<Scanner::DuplicateCandidate> candidatesUnder(const std::optional<Scanner::PersonalFolderWalk> &walk)
{
    if (!walk)
        return {};
    TreeWalk::Options options;
    options.hidden = false;
    options.packageContents = false;
    for (const auto &rule : Rules::artifacts())
        options.skippedFolderNames.push_back(rule.folder);
    options.skippedPlaces = walk->skippedPlaces;
    // A file bearing an artifact folder's name is passed over like the folder would be.
    const auto files = TreeWalk::regularFiles(walk->start, options, [](const TreeWalk::Entry &entry) {
        return entry.size >= Scanner::duplicateMinimumBytes && !isArtifactName(entry.name);
    });
    std::vector<Scanner::DuplicateCandidate> found;
    found.reserve(files.size());
    for (const TreeWalk::File &file : files)
        found.push_back({file.path.native(), file.size, file.device, file.inode, file.allocated});
    return found;
}

} // namespace

std::vector<std::filesystem::path> Scanner::duplicateRoots()
{
    const std::filesystem::path home = Scanner::home();
    return {home / "Downloads", home / "Desktop", home / "Documents",
            home / "Pictures",  home / "Movies",  home / "Music"};
}

std::vector<Scanner::DuplicateCandidate> Scanner::duplicateCandidates(const std::vector<std::filesystem::path> &roots)
{
    const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::personalFolders);
    const MountTable mountInfo = MountTable::current();
    std::vector<std::optional<PersonalFolderWalk>> walks;
    for (const std::filesystem::path &root : roots)
        walks.push_back(PersonalFolderWalk::of(root, claimed, mountInfo));
    std::vector<std::vector<DuplicateCandidate>> perRoot(roots.size());
    tbb::parallel_for(std::size_t{0}, roots.size(), [&](std::size_t i) { perRoot[i] = candidatesUnder(walks[i]); });
    std::vector<DuplicateCandidate> all;
    for (auto &found : perRoot)
        std::move(found.begin(), found.end(), std::back_inserter(all));
    return distinctFiles(std::move(all));
}

std::vector<CleanupItem> Scanner::scanDuplicates(const FileHasher &hasher)
{
    try {
        const std::vector<DuplicateCandidate> candidates = duplicateCandidates(duplicateRoots());
        const std::vector<std::vector<std::size_t>> sets = identicalSets(candidates, hasher);

        // Creation dates are read only for the files that made it into a set.
        std::vector<CleanupItem> items(sets.size());
        tbb::parallel_for(std::size_t{0}, sets.size(), [&](std::size_t s) {
            std::vector<KeptCopy> copies;
            for (std::size_t index : sets[s])
                copies.push_back({candidates[index].path, created(candidates[index].path), index});
            sortByKeepOrder(copies);
            std::vector<std::string> paths;
            std::int64_t reclaimable = 0;
            for (KeptCopy &copy : copies) {
                if (!paths.empty())
                    reclaimable += candidates[copy.found].allocated;
                paths.push_back(std::move(copy.path));
            }
            items[s] = duplicateItem(paths, reclaimable);
        });
        return items;
    } catch (...) {
        return {};
    }
}

std::vector<CleanupItem> Scanner::scanDuplicates()
{
    return scanDuplicates([](const std::filesystem::path &file, std::optional<std::int64_t> limit) {
        return Scanner::hash(file, limit);
    });
}
