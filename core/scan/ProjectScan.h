#pragma once

#include "core/model/CleanupItem.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// Build output and dependency folders inside the user's projects.
namespace Scanner {

// Folders kept from a project scan are those larger than this many bytes.
inline constexpr std::int64_t projectArtifactMinimumBytes = 5'000'000;

// The "projectRoots" setting's absolute paths, in stored order; when it names none, the
// home folder's top-level folders that are neither hidden, links, nor skipped by the rules.
std::vector<std::filesystem::path> defaultProjectRoots();

// The roots a scan walks, each once: absolute paths only, and a root that is another root, or
// lies inside one (compared with links resolved), is dropped, since that walk finds its
// projects already. The kept roots keep their written form and order.
std::vector<std::filesystem::path> distinctProjectRoots(const std::vector<std::filesystem::path> &roots);

// One walk per root, run concurrently. Items come grouped by root, the roots in the order their
// walks finished, each root's items in the order found; only artifacts above the size floor.
std::vector<CleanupItem> scanProjects(const std::vector<std::filesystem::path> &roots);

} // namespace Scanner
