#pragma once

#include <QRectF>
#include <vector>

// The squarified treemap layout: divides a rectangle into one rectangle per value, with areas
// proportional to the values, laid out in rows that keep each rectangle as near to a square as
// the row allows. Values keep their order (output i belongs to value i); callers sort. The
// rectangle is read in its standard form (absolute width and height from its minimum corner),
// with y growing downward.
namespace Squarify {

std::vector<QRectF> layout(const std::vector<double> &values, const QRectF &rect);

// The worst aspect ratio of a row of areas laid along a side whose square is `sideSquared`;
// +infinity for a row that sums to nothing or holds a non-positive area.
double worst(const std::vector<double> &row, double sideSquared);

} // namespace Squarify
