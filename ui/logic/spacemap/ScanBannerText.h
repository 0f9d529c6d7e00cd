#pragma once

#include <QString>

// The measuring banner's words and the width of its progress fill.
namespace ScanBannerText {

// "Measuring your disk" on a first measuring, "Refreshing sizes" while cached sizes show.
QString title(bool refreshing);
QString subtitle(bool refreshing);
// "12 of 40 folders".
QString counter(int done, int total);

// max(8, done x width / max(1, total)): never narrower than 8 points and not clamped to the
// bar (its capsule clip cuts off anything past the end).
double progressFillWidth(double done, int total, double width);

} // namespace ScanBannerText
