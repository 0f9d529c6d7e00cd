#include "core/scan/SystemJunkScan.h"

// Finds nothing yet.
std::vector<CleanupItem> Scanner::scanSystemJunk()
{
    return {};
}
