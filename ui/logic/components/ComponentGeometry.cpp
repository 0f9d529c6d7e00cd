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

ComponentGeometry::Span ComponentGeometry::scrollHandle(int track, int minimum, int maximum, int pageStep, int position,
                                                        int minLength)
{
    track = std::max(track, 0);
    const long long range = (long long)maximum - minimum;
    if (range <= 0)
        return {0, track};
    const long long whole = range + std::max(pageStep, 0);
    const long long share = (long long)track * std::max(pageStep, 0) / whole;
    const int length = int(std::min<long long>(track, std::max<long long>(share, minLength)));
    const long long offset = std::clamp<long long>((long long)position - minimum, 0, range);
    const long long free = track - length;
    return {int((free * offset + range / 2) / range), length};
}
