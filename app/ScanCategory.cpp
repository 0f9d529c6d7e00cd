#include "app/ScanCategory.h"

#include "core/scan/AppScan.h"
#include "core/scan/CacheScan.h"
#include "core/scan/DuplicateScan.h"
#include "core/scan/ICloudScan.h"
#include "core/scan/LargeFileScan.h"
#include "core/scan/ProjectScan.h"
#include "core/scan/SimulatorScan.h"
#include "core/scan/SystemJunkScan.h"

std::vector<CleanupItem> scanCategory(Category category)
{
    switch (category) {
    case Category::caches:
        return Scanner::scanCaches();
    case Category::projects:
        // The roots are read on every call, so a changed setting applies to the next scan.
        return Scanner::scanProjects(Scanner::defaultProjectRoots());
    case Category::simulators:
        return Scanner::scanSimulators();
    case Category::systemJunk:
        return Scanner::scanSystemJunk();
    case Category::apps:
        return Scanner::scanApps();
    case Category::icloud:
        return Scanner::scanICloud();
    case Category::duplicates:
        return Scanner::scanDuplicates();
    case Category::largeFiles:
        return Scanner::scanLargeFiles();
    case Category::overview:
    case Category::spaceMap:
    case Category::settings:
        break;
    }
    return {};
}
