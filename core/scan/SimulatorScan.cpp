#include "core/scan/SimulatorScan.h"

// Finds nothing yet.
std::vector<CleanupItem> Scanner::scanSimulators()
{
    return {};
}
