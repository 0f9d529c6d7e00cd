#include "core/scan/SystemJunkScan.h"

#include "core/scan/SystemJunkSteps.h"
#include "platform/TemporaryFolder.h"

#include <chrono>

Scanner::SystemJunkPlaces Scanner::SystemJunkPlaces::standard()
{
    return SystemJunkPlaces{
        ApplicationIndex(ApplicationIndex::standardFolders()),
        {"/usr/local/bin/docker", "/opt/homebrew/bin/docker", "/Applications/Docker.app/Contents/Resources/bin/docker"},
    };
}

std::vector<CleanupItem> Scanner::scanSystemJunk()
{
    return scanSystemJunk(SystemJunkPlaces::standard());
}

std::vector<CleanupItem> Scanner::scanSystemJunk(const SystemJunkPlaces &places)
{
    // Every step runs whatever the earlier ones found; none of them throws on the file
    // system, and an unexpected failure (memory) leaves the items found so far.
    std::vector<CleanupItem> items;
    try {
        SystemJunk::addApplicationCaches(places.applications, items);
        SystemJunk::addSystemFolders(items);
        SystemJunk::addDeviceBackups(items);
        SystemJunk::addOldTemporaryFiles(TemporaryFolder::perUser(), std::chrono::system_clock::now(), items);
        SystemJunk::addTrash(items);
        SystemJunk::addDocker(places.dockerExecutables, items);
    } catch (...) {
    }
    return items;
}
