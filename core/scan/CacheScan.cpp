#include "core/scan/CacheScan.h"

// Finds nothing yet.
std::vector<CleanupItem> Scanner::scanCaches()
{
    return {};
}
