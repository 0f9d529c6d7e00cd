#pragma once

#include "app/CleanProgress.h"

#include <QString>
#include <cstdint>

// What the cleaning page shows for the run's progress.
namespace CleaningProgressTexts {

// "Cleaning <planned>…".
QString title(std::int64_t plannedSize);
// done ÷ total, 0 while the run has no items.
double ringFraction(const CleanProgress &progress);
// "<n> of <total> · <current>", counting the item in hand from 1 and never past the total.
QString positionLine(const CleanProgress &progress);
// The bar's value and its maximum (at least 1, so an empty run shows an empty bar).
int barValue(const CleanProgress &progress);
int barMaximum(const CleanProgress &progress);
// The note under the bar.
QString note();

} // namespace CleaningProgressTexts
