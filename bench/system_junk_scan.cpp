// Times the System Junk scan as the program runs it, on the home folder that $HOME names, with the
// variables as the environment gives them ($XDG_CACHE_HOME, $TMPDIR).
//
//   system_junk_scan
//
// Prints the scan's wall time, how many items it offered, how many locations the application
// caches' items hold and their safety, for the runner to check that both layouts offered the same.
#include "core/model/Preferences.h"
#include "core/scan/SystemJunkScan.h"

#include <chrono>
#include <cstdio>
#include <string_view>

int main()
{
    Preferences::registerDefaults();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<CleanupItem> items = Scanner::scanSystemJunk();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::size_t cacheLocations = 0;
    long long cacheBytes = 0;
    const char *safety = "none";
    for (const CleanupItem &item : items) {
        if (!std::string_view(item.id).starts_with("appcache:"))
            continue;
        cacheLocations += item.action.paths.size();
        cacheBytes += item.size;
        safety = item.safety == Safety::safe ? "safe" : "review";
    }
    std::printf("scan_seconds %.4f\nitems %zu\ncache_locations %zu\ncache_bytes %lld\ncache_safety %s\n", seconds,
                items.size(), cacheLocations, cacheBytes, safety);
    return 0;
}
