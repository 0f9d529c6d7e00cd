#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The stages that turn candidate files into sets of identical files, apart from the walk
// that finds the candidates, so that each can be checked on its own.
namespace Scanner {

inline constexpr std::int64_t duplicateMinimumBytes = 1'000'000; // at least this many bytes
inline constexpr std::int64_t duplicatePrefixBytes = 65'536;

// A regular file found by the walk, with what the stages need of it.
struct DuplicateCandidate {
    std::string path;
    std::int64_t size = 0; // logical file size: what copies must share
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t allocated = 0; // bytes on disk: what removing it frees
};

// Digest of the first `limit` bytes of a file (or all of it); none when it cannot be read.
// `Scanner::hash` in the scan; tests pass one that counts the reads.
using FileHasher =
    std::function<std::optional<std::string>(const std::filesystem::path &file, std::optional<std::int64_t> limit)>;

// The candidates with every later path to an already listed file (same device and inode: a
// hard link, or a root reached again through a link) left out, so no file forms a set with itself.
std::vector<DuplicateCandidate> distinctFiles(std::vector<DuplicateCandidate> candidates);

// Sets of identical files, as indices into `candidates`, each set in the candidates' order and
// the sets ordered by their first member. Files of a size no other file has are never read; a
// file whose first 65,536 bytes no other file of its size shares is read no further; only files
// that agree in size and prefix are hashed whole. A file that cannot be hashed joins no set.
// The hashing runs in parallel on the shared pool.
std::vector<std::vector<std::size_t>> identicalSets(const std::vector<DuplicateCandidate> &candidates,
                                                    const FileHasher &hasher);

// One copy of a set on its way to the keep order.
struct KeptCopy {
    std::string path;
    std::optional<Date> created; // none sorts after every dated copy
    std::size_t found = 0;       // discovery order
};

// Stable sort: oldest creation date first, then the shorter path (in characters), then found first.
void sortByKeepOrder(std::vector<KeptCopy> &copies);

// The item for one set, its copies already in keep order: the first is kept, the rest go to the
// Trash. Its size is what the rest take on the disk (`reclaimable`, their allocated bytes), as every
// other figure counts: a sparse image frees its blocks, not its length.
CleanupItem duplicateItem(const std::vector<std::string> &copiesInKeepOrder, std::int64_t reclaimable);

} // namespace Scanner
