// Times one project scan over the given roots, as the program runs it.
//
//   project_scan [--list] [--threads N] ROOT...
//
// Prints the wall time, the number and total size of the items, and the same for the
// node_modules items alone (the part a node_modules-only tool can be checked against).
// With --list, every item as "bytes<TAB>path" after the summary; --threads caps oneTBB's pool
// (1 shows what the fan-out inside one root gains).
#include "core/model/Preferences.h"
#include "core/scan/ProjectScan.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <tbb/global_control.h>
#include <vector>

int main(int argc, char **argv)
{
    bool list = false;
    std::unique_ptr<tbb::global_control> threads;
    std::vector<std::filesystem::path> roots;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism,
                                                            std::strtoul(argv[++i], nullptr, 10));
        else
            roots.emplace_back(argv[i]);
    }
    if (roots.empty()) {
        std::fprintf(stderr, "usage: project_scan [--list] [--threads N] ROOT...\n");
        return 2;
    }
    Preferences::registerDefaults();

    const auto start = std::chrono::steady_clock::now();
    const std::vector<CleanupItem> items = Scanner::scanProjects(roots);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::int64_t total = 0, nodeBytes = 0, nodeCount = 0, stale = 0;
    for (const CleanupItem &item : items) {
        total += item.size;
        stale += item.isStale ? 1 : 0;
        if (std::filesystem::path(item.action.paths.front()).filename() == "node_modules") {
            ++nodeCount;
            nodeBytes += item.size;
        }
    }
    std::printf("seconds %.3f\nitems %zu\nbytes %lld\nstale %lld\nnode_modules %lld\nnode_modules_bytes %lld\n",
                seconds, items.size(), static_cast<long long>(total), static_cast<long long>(stale),
                static_cast<long long>(nodeCount), static_cast<long long>(nodeBytes));
    if (list) {
        for (const CleanupItem &item : items)
            std::printf("%lld\t%s\n", static_cast<long long>(item.size), item.action.paths.front().c_str());
    }
    return 0;
}
