#pragma once

#include "ui/logic/settings/Stepper.h"

#include <QString>
#include <cstdint>
#include <vector>

// One stepper row of the Cleaning tab's thresholds: the setting it edits, its bounds and
// its label with the number and unit marked "**bold**".
struct ThresholdStepper {
    const char *key;
    const char *objectName;
    StepperRange range;
    QString (*label)(std::int64_t value);
};

// The three rows in the order they are shown: projects, applications, downloads.
const std::vector<ThresholdStepper> &thresholdSteppers();

QString staleProjectLabel(std::int64_t days);
QString unusedAppLabel(std::int64_t days);
QString oldDownloadLabel(std::int64_t days);
