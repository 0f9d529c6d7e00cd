#include "core/scan/ProjectScan.h"

#include "core/model/Preferences.h"
#include "core/scan/ProjectItem.h"
#include "core/scan/ProjectWalk.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <tbb/task_group.h>

std::vector<CleanupItem> Scanner::scanProjects(const std::vector<std::filesystem::path> &roots)
{
    const std::vector<ProjectRoot> walked = distinctProjectRoots(roots);
    // Read once here, on the caller's thread: the store need not be safe to read from tasks.
    const std::int64_t staleDays = Preferences::integer(Preferences::Key::staleProjectDays);
    const ProjectWalk::Measure measure = [staleDays](const ProjectHit &hit) {
        return artifactItem(hit, staleDays, std::chrono::system_clock::now());
    };

    std::vector<std::vector<CleanupItem>> found(walked.size());
    std::vector<std::size_t> finishedAs(walked.size(), 0);
    std::atomic<std::size_t> finishing{0};
    tbb::task_group group;
    for (std::size_t i = 0; i < walked.size(); ++i) {
        group.run([&, i] {
            try {
                found[i] = ProjectWalk::run(walked[i].folder, measure, walked[i].innerRoots);
            } catch (...) {
                found[i].clear();
            }
            finishedAs[i] = finishing.fetch_add(1);
        });
    }
    group.wait();

    std::vector<std::size_t> order(walked.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return finishedAs[a] < finishedAs[b]; });

    std::vector<CleanupItem> items;
    for (std::size_t i : order) {
        for (CleanupItem &item : found[i]) {
            if (item.size > projectArtifactMinimumBytes)
                items.push_back(std::move(item));
        }
    }
    return items;
}
