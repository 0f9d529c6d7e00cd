#include "ui/logic/components/ComponentGeometry.h"

#include <algorithm>

ComponentGeometry::GradientIconGeometry ComponentGeometry::gradientIcon(double size)
{
    return {0.26 * size, 0.5 * size, 0.12 * size, 0.05 * size};
}

double ComponentGeometry::sizeBarFillWidth(double fraction, double width, double height)
{
    // Written so that NaN fails the test and gives no fill.
    if (!(fraction > 0) || !(width > 0))
        return 0;
    return std::min(width, std::max(width * std::min(fraction, 1.0), height));
}
