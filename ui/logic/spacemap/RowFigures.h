#pragma once

#include "app/MapNode.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The figures of a Space Map row: its share in per cent and the length of its bar.
namespace RowFigures {

// The share of `denominator` as "12.3%" (printf rounding to one decimal), "<0.1%" below
// one thousandth, and empty for an entry not measured yet.
QString percentText(std::optional<std::int64_t> size, std::int64_t denominator);

// What a full bar stands for: the first entry's size (the largest, in the page's order) when
// it is measured, else 1.
double listMaxSize(const std::vector<MapNode> &entries);

// The bar's length as a fraction of a full bar; the bar clamps what lies outside 0...1.
double barFraction(std::int64_t size, double maxSize);

} // namespace RowFigures
