// Times Scanner::size (or Scanner::sizeBreakdown) on folders given on the command line.
//
//   size_walk [--breakdown] [--repeat N] [--concurrent] PATH...
//
// Prints one line per path: total bytes and wall time. --concurrent measures all paths at
// once from plain threads, as several scans do, so they share the one pool.
#include "core/scan/Size.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char **argv)
{
    bool breakdown = false;
    bool concurrent = false;
    int repeat = 1;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--breakdown") == 0)
            breakdown = true;
        else if (std::strcmp(argv[i], "--concurrent") == 0)
            concurrent = true;
        else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            repeat = std::atoi(argv[++i]);
        else
            paths.emplace_back(argv[i]);
    }
    if (paths.empty()) {
        std::fprintf(stderr, "usage: size_walk [--breakdown] [--repeat N] [--concurrent] PATH...\n");
        return 2;
    }
    auto measure = [&](const std::string &path) -> std::pair<long long, std::size_t> {
        if (breakdown) {
            const auto result = Scanner::sizeBreakdown(path);
            return {result.total, result.children.size()};
        }
        return {Scanner::size(path), 0};
    };
    for (int r = 0; r < repeat; ++r) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::pair<long long, std::size_t>> results(paths.size());
        if (concurrent) {
            std::vector<std::thread> threads;
            for (std::size_t i = 0; i < paths.size(); ++i)
                threads.emplace_back([&, i] { results[i] = measure(paths[i]); });
            for (auto &t : threads)
                t.join();
        } else {
            for (std::size_t i = 0; i < paths.size(); ++i)
                results[i] = measure(paths[i]);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            std::printf("%lld\t%s", results[i].first, paths[i].c_str());
            if (breakdown)
                std::printf("\t%zu children", results[i].second);
            std::printf("\n");
        }
        std::printf("# %.3f s\n", seconds);
    }
    return 0;
}
