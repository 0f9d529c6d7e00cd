/*
 * Words the banner for a first or a repeated measuring and turns progress into a fill width.
 */
#include "ui/logic/spacemap/ScanBannerText.h"

#include <algorithm>

QString ScanBannerText::title(bool refreshing)
{
    return refreshing ? QStringLiteral("Refreshing sizes") : QStringLiteral("Measuring your disk");
}

QString ScanBannerText::subtitle(bool refreshing)
{
    return refreshing ? QStringLiteral("· showing your last scan in the meantime")
                      : QStringLiteral("· sizes fill in as each folder finishes");
}

QString ScanBannerText::counter(int done, int total)
{
    return QStringLiteral("%1 of %2 folders").arg(done).arg(total);
}

double ScanBannerText::progressFillWidth(double done, int total, double width)
{
    // With 10 of 40 done and width 200 the fill is 50. A total of 0 counts as 1, which avoids
    // dividing by zero.
    return std::max(8.0, done * width / static_cast<double>(std::max(1, total)));
}
