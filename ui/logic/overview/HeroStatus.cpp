#include "ui/logic/overview/HeroStatus.h"

namespace Overview {

double freeRatio(const DiskInfo &disk)
{
    if (disk.total <= 0)
        return 0;
    return static_cast<double>(disk.available) / static_cast<double>(disk.total);
}

HeroStatus heroStatus(const DiskInfo &disk)
{
    const double ratio = freeRatio(disk);
    if (ratio < 0.1) {
        return {QStringLiteral("Almost full"),
                QStringLiteral("The system needs about 10–15% free space to run smoothly."),
                {239, 68, 68},
                QStringLiteral("exclamationmark.octagon.fill")};
    }
    if (ratio < 0.2) {
        return {QStringLiteral("Getting tight"),
                QStringLiteral("Clean up now to keep builds and updates working."),
                {245, 158, 11},
                QStringLiteral("exclamationmark.triangle.fill")};
    }
    return {QStringLiteral("Healthy"),
            QStringLiteral("Clean regularly to keep it that way."),
            {16, 185, 129},
            QStringLiteral("checkmark.seal.fill")};
}

} // namespace Overview
