#pragma once

#include "core/model/CleanupItem.h"
#include "core/scan/DuplicateFinder.h"

#include <filesystem>
#include <vector>

// Sets of identical files, keeping the oldest copy.
namespace Scanner {

// One item per set of identical files of at least 1,000,000 bytes in the six personal folders.
std::vector<CleanupItem> scanDuplicates();
// The same with another digest routine (tests count the reads through it).
std::vector<CleanupItem> scanDuplicates(const FileHasher &hasher);

// Home + Downloads, Desktop, Documents, Pictures, Movies, Music, in that order.
std::vector<std::filesystem::path> duplicateRoots();

// Regular files of at least 1,000,000 bytes under the roots, roots walked in parallel and
// listed in root order, hidden entries, package contents and artifact-named entries left out,
// every file listed once however many paths reach it. Only files a clean could move to the Trash
// are candidates (see PersonalFolderWalk: nothing through a link out of the home, nothing on
// another file system), and none in a place another item claims (a Trash or a cache a variable
// put in Documents): a set never keeps nor counts a copy that another item removes.
std::vector<DuplicateCandidate> duplicateCandidates(const std::vector<std::filesystem::path> &roots);

} // namespace Scanner
