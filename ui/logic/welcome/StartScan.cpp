/*
 * Runs the steps in order, dismissing before either scan check is made.
 */
#include "ui/logic/welcome/StartScan.h"

void runStartScan(const StartScanSteps &steps)
{
    steps.markWelcomeSeen();
    steps.dismiss();
    if (steps.hasScanned())
        return;
    if (steps.isScanning())
        return;
    steps.scan();
}
