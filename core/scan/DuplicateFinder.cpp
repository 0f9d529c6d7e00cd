#include "core/scan/DuplicateFinder.h"

#include "platform/ForegroundTurn.h"
#include "platform/Home.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

using Group = std::vector<std::size_t>;
using Key = std::optional<std::string>;

// Hashes the listed candidates in parallel; each task writes only its own slot.
std::vector<Key> hashAll(const std::vector<Scanner::DuplicateCandidate> &candidates, std::vector<std::size_t> which,
                         std::optional<std::int64_t> limit, const Scanner::FileHasher &hasher)
{
    // Largest first, so one long file does not start last and hold up the end.
    std::stable_sort(which.begin(), which.end(),
                     [&](std::size_t a, std::size_t b) { return candidates[a].size > candidates[b].size; });
    std::vector<Key> keys(candidates.size());
    tbb::parallel_for(std::size_t{0}, which.size(), [&](std::size_t i) {
        const std::size_t index = which[i];
        ForegroundTurn::giveWay(); // between files, holding nothing
        try {
            keys[index] = hasher(candidates[index].path, limit);
        } catch (...) {
            keys[index] = std::nullopt; // a file that cannot be hashed joins no set
        }
    });
    return keys;
}

// Splits each group by key, keeping order; a missing key is a group of its own and so dropped.
std::vector<Group> splitByKey(const std::vector<Group> &groups, const std::vector<Key> &keys)
{
    std::vector<Group> result;
    for (const Group &group : groups) {
        std::unordered_map<std::string, std::size_t> slot;
        std::vector<Group> parts;
        for (std::size_t index : group) {
            if (!keys[index])
                continue;
            const auto [it, added] = slot.try_emplace(*keys[index], parts.size());
            if (added)
                parts.emplace_back();
            parts[it->second].push_back(index);
        }
        for (Group &part : parts) {
            if (part.size() >= 2)
                result.push_back(std::move(part));
        }
    }
    return result;
}

std::vector<std::size_t> members(const std::vector<Group> &groups)
{
    std::vector<std::size_t> all;
    for (const Group &group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// Characters of a path: UTF-8 code points (bytes that do not continue a sequence).
std::size_t characterCount(const std::string &text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string fileName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::vector<Scanner::DuplicateCandidate> Scanner::distinctFiles(std::vector<DuplicateCandidate> candidates)
{
    std::set<std::pair<dev_t, ino_t>> seen;
    std::vector<DuplicateCandidate> result;
    result.reserve(candidates.size());
    for (DuplicateCandidate &candidate : candidates) {
        if (seen.emplace(candidate.device, candidate.inode).second)
            result.push_back(std::move(candidate));
    }
    return result;
}

std::vector<std::vector<std::size_t>> Scanner::identicalSets(const std::vector<DuplicateCandidate> &candidates,
                                                             const FileHasher &hasher)
{
    // Stage 1: sizes. Buckets in the order of their first file.
    std::unordered_map<std::int64_t, std::size_t> bucketOf;
    std::vector<Group> buckets;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto [it, added] = bucketOf.try_emplace(candidates[i].size, buckets.size());
        if (added)
            buckets.emplace_back();
        buckets[it->second].push_back(i);
    }
    std::erase_if(buckets, [](const Group &bucket) { return bucket.size() < 2; });

    // Stage 2: the first 65,536 bytes of every file that shares its size.
    const std::vector<Key> prefixes = hashAll(candidates, members(buckets), duplicatePrefixBytes, hasher);
    const std::vector<Group> prefixGroups = splitByKey(buckets, prefixes);

    // Stage 3: whole files, only where size and prefix agree.
    const std::vector<Key> contents = hashAll(candidates, members(prefixGroups), std::nullopt, hasher);
    std::vector<Group> sets = splitByKey(prefixGroups, contents);
    std::sort(sets.begin(), sets.end(), [](const Group &a, const Group &b) { return a.front() < b.front(); });
    return sets;
}

void Scanner::sortByKeepOrder(std::vector<KeptCopy> &copies)
{
    std::stable_sort(copies.begin(), copies.end(), [](const KeptCopy &a, const KeptCopy &b) {
        if (a.created != b.created) {
            if (!a.created || !b.created)
                return a.created.has_value(); // the dated copy first
            return *a.created < *b.created;
        }
        const std::size_t lengthA = characterCount(a.path);
        const std::size_t lengthB = characterCount(b.path);
        if (lengthA != lengthB)
            return lengthA < lengthB;
        return a.found < b.found;
    });
}

CleanupItem Scanner::duplicateItem(const std::vector<std::string> &copiesInKeepOrder, std::int64_t reclaimable)
{
    const std::string &kept = copiesInKeepOrder.front();
    const std::size_t count = copiesInKeepOrder.size();
    const std::string copies = std::to_string(count);
    const std::string removed = std::to_string(count - 1);

    CleanupItem item;
    item.id = "dup:" + kept;
    item.category = Category::duplicates;
    item.title = fileName(kept) + " \u00D7" + copies;
    item.path = Home::abbreviateEverywhere(kept);
    item.explanation = copies + " identical copies. Keeps the oldest one, moves " + removed + " to the Trash.";
    item.safety = Safety::review;
    item.size = reclaimable;
    std::vector<std::filesystem::path> rest(copiesInKeepOrder.begin() + 1, copiesInKeepOrder.end());
    item.details.push_back("Keep: " + Home::abbreviateEverywhere(kept));
    for (const auto &copy : rest)
        item.details.push_back("Remove: " + Home::abbreviateEverywhere(copy));
    item.action = CleanAction::trash(std::move(rest));
    item.iconPath = kept;
    return item;
}
