#pragma once

#include "core/model/CleanupItem.h"
#include "core/scan/ProjectHit.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace Scanner {

// The walk of one project root. Folders down to `maxDepth` levels below the root are listed, so
// artifact folders are found from 1 to 8 levels down. Artifact folders, ".git", "node_modules",
// packages and links are never entered; hidden folders are entered only directly inside the root.
//
// Sub-folders are listed, and hits measured, as separate tasks on the shared oneTBB pool as soon
// as they are found, so one large root does not run on one core. Each task fills a slot of its
// own; the results come back in the order a depth-first walk finds them.
class ProjectWalk {
public:
    static constexpr int maxDepth = 7;

    // Turns a hit into its item; called concurrently from many tasks.
    using Measure = std::function<CleanupItem(const ProjectHit &)>;

    // `skipped` are places below `root`, written as the walk reaches them, that other walks or
    // other items cover: they are never entered, and an artifact folder that holds one is not
    // offered (its removal would take them too).
    static std::vector<CleanupItem> run(const std::filesystem::path &root, const Measure &measure,
                                        const std::vector<std::filesystem::path> &skipped = {});
};

} // namespace Scanner
