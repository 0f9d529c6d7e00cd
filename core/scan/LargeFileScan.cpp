#include "core/scan/LargeFileScan.h"

// Finds nothing yet.
std::vector<CleanupItem> Scanner::scanLargeFiles()
{
    return {};
}
