// Times the Trash step of the System Junk scan and the clean of the item it offers, as the program
// runs them, on the home folder that $HOME names.
//
//   trash_clean [--scan-only]
//
// Prints the scan's and the clean's wall time, what the item holds, and how many entries of the
// Trash's `files` and `info` folders are left afterwards (none when the clean took them all).
// The clean is the item's action performed as a clean performs it (the guard, the way down from
// the home folder, the removal); the settling pause before the free space is measured again is
// left out.
#include "app/clean/Cleaner.h"
#include "core/model/Preferences.h"
#include "core/scan/SystemJunkSteps.h"
#include "platform/TrashLocation.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long long entriesIn(const std::filesystem::path &folder)
{
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    return error ? 0 : static_cast<long long>(std::distance(it, std::filesystem::directory_iterator()));
}

} // namespace

int main(int argc, char **argv)
{
    const bool scanOnly = argc > 1 && std::strcmp(argv[1], "--scan-only") == 0;
    Preferences::registerDefaults();
    const auto trash = TrashLocation::folder();
    if (!trash) {
        std::fprintf(stderr, "no Trash below $HOME\n");
        return 2;
    }

    auto start = std::chrono::steady_clock::now();
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addTrash(items);
    const double scanSeconds = secondsSince(start);
    if (items.size() != 1) {
        std::fprintf(stderr, "the scan offered no Trash item\n");
        return 1;
    }
    const CleanupItem &item = items.front();
    std::printf("scan_seconds %.3f\nlocations %zu\nbytes %lld\n", scanSeconds, item.action.paths.size(),
                static_cast<long long>(item.size));
    if (scanOnly)
        return 0;

    start = std::chrono::steady_clock::now();
    CleanResult result;
    const auto failure = Cleaner::perform(item.action, false, result);
    const double cleanSeconds = secondsSince(start);
    std::printf("clean_seconds %.3f\nleft %lld\n", cleanSeconds,
                entriesIn(*trash / "files") + entriesIn(*trash / "info"));
    if (failure) {
        std::fprintf(stderr, "the clean failed: %s\n", failure->description().c_str());
        return 1;
    }
    return 0;
}
