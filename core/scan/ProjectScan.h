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

// One root a scan walks, and the other roots that lie inside it.
struct ProjectRoot {
    std::filesystem::path folder;
    // Written below `folder`, as its walk meets them: that walk leaves them to their own walks.
    std::vector<std::filesystem::path> innerRoots;

    bool operator==(const ProjectRoot &) const = default;
};

// The roots a scan walks, each once: absolute paths only, and a root that is another root
// (compared with links resolved) is dropped. A root inside another is kept, since its own walk
// reaches deeper and enters its hidden folders, and the outer walk leaves it alone, so that no
// find is listed twice. The kept roots keep their written form and order.
std::vector<ProjectRoot> distinctProjectRoots(const std::vector<std::filesystem::path> &roots);

// One walk per root, run concurrently. Items come grouped by root, the roots in the order their
// walks finished, each root's items in the order found; only artifacts above the size floor.
std::vector<CleanupItem> scanProjects(const std::vector<std::filesystem::path> &roots);

} // namespace Scanner
