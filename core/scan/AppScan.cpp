#include "core/scan/AppScan.h"

// Finds nothing yet.
std::vector<CleanupItem> Scanner::scanApps()
{
    return {};
}
