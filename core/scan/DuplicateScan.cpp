#include "core/scan/DuplicateScan.h"

#include "core/scan/FileDates.h"
#include "core/scan/FileDigest.h"
#include "core/scan/FileWalk.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "platform/Package.h"

#include <tbb/parallel_for.h>

#include <algorithm>

namespace {

bool isArtifactName(std::string_view name)
{
    const auto &rules = Rules::artifacts();
    return std::any_of(rules.begin(), rules.end(),
                       [&](const Rules::ArtifactRule &rule) { return rule.folder == name; });
}

std::vector<Scanner::DuplicateCandidate> candidatesUnder(const std::filesystem::path &root)
{
    std::vector<Scanner::DuplicateCandidate> found;
    const Scanner::WalkRules rules{
        .skipsHidden = true, .skipsName = isArtifactName, .isPackage = Package::hasPackageExtension};
    try {
        Scanner::walkRegularFiles(root, rules, [&](const std::string &path, const struct stat &status) {
            if (status.st_size >= Scanner::duplicateMinimumBytes)
                found.push_back({path, static_cast<std::int64_t>(status.st_size), status.st_dev, status.st_ino});
        });
    } catch (...) {
        // A walk that fails part-way gives what it found so far.
    }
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
    std::vector<std::vector<DuplicateCandidate>> perRoot(roots.size());
    tbb::parallel_for(std::size_t{0}, roots.size(), [&](std::size_t i) { perRoot[i] = candidatesUnder(roots[i]); });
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
            for (KeptCopy &copy : copies)
                paths.push_back(std::move(copy.path));
            items[s] = duplicateItem(paths, candidates[sets[s].front()].size);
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
