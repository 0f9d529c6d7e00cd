#include "ui/logic/treemap/Squarify.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double sum(const std::vector<double> &values)
{
    double total = 0;
    for (double v : values)
        total += v;
    return total;
}

// The rest is read in its standard form, as the whole rectangle is: a row that rounding made
// a hair thicker than the rest leaves a negative extent, which turns into a positive one from
// the smaller edge.
void standardise(double &origin, double &extent)
{
    if (extent < 0) {
        origin += extent;
        extent = -extent;
    }
}

} // namespace

double Squarify::worst(const std::vector<double> &row, double sideSquared)
{
    const double s = sum(row);
    double largest = row.front();
    double smallest = row.front();
    for (double a : row) {
        largest = std::max(largest, a);
        smallest = std::min(smallest, a);
    }
    if (!(s > 0) || !(smallest > 0))
        return std::numeric_limits<double>::infinity();
    const double r1 = (largest * sideSquared) / (s * s);
    const double r2 = (s * s) / (smallest * sideSquared);
    return r1 <= r2 ? r2 : r1;
}

std::vector<QRectF> Squarify::layout(const std::vector<double> &values, const QRectF &rect)
{
    const std::size_t n = values.size();
    if (n == 0)
        return {};
    const double total = sum(values);
    // The standard form: origin at the minimum corner, positive extent.
    double x = std::min(rect.x(), rect.x() + rect.width());
    double y = std::min(rect.y(), rect.y() + rect.height());
    double width = std::abs(rect.width());
    double height = std::abs(rect.height());
    if (!(total > 0) || !(width > 0) || !(height > 0))
        return std::vector<QRectF>(n, QRectF(0, 0, 0, 0));

    const double scale = (width * height) / total;
    std::vector<QRectF> result;
    result.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const double side = std::min(width, height);
        const double sideSquared = side * side;
        std::vector<double> row;
        while (i < n) {
            const double area = values[i] * scale;
            if (row.empty()) {
                row.push_back(area);
                ++i;
                continue;
            }
            std::vector<double> longer = row;
            longer.push_back(area);
            // A tie appends; a NaN on either side closes the row.
            if (worst(longer, sideSquared) <= worst(row, sideSquared)) {
                row = std::move(longer);
                ++i;
            } else {
                break;
            }
        }
        const double rowSum = sum(row);
        if (width >= height) {
            // A column along the left edge (a square rest comes here too).
            const double thickness = rowSum / height;
            double at = y;
            for (double area : row) {
                result.emplace_back(x, at, thickness, area / thickness);
                at += area / thickness;
            }
            x += thickness;
            width -= thickness;
            standardise(x, width);
        } else {
            // A strip along the top edge.
            const double thickness = rowSum / width;
            double at = x;
            for (double area : row) {
                result.emplace_back(at, y, area / thickness, thickness);
                at += area / thickness;
            }
            y += thickness;
            height -= thickness;
            standardise(y, height);
        }
    }
    return result;
}
