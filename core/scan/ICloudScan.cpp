#include "core/scan/ICloudScan.h"

// Finds nothing yet.
std::vector<CleanupItem> Scanner::scanICloud()
{
    return {};
}
