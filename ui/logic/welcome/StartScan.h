#pragma once

#include <functional>

// What the welcome sheet's "Start Scan" touches, so that its order of steps can be run
// against the real model and window or against a recording in a test.
struct StartScanSteps {
    std::function<void()> markWelcomeSeen;
    std::function<void()> dismiss;
    std::function<bool()> hasScanned;
    std::function<bool()> isScanning;
    std::function<void()> scan;
};

// Records the welcome as seen, closes the sheet, then starts a scan unless one has already
// completed or one runs now.
void runStartScan(const StartScanSteps &steps);
