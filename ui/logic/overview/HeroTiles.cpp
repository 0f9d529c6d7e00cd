#include "ui/logic/overview/HeroTiles.h"

#include "ui/logic/overview/HeroStatus.h"
#include "ui/logic/text/ByteText.h"

namespace Overview {

std::array<HeroTile, 3> heroTiles(const DiskInfo &disk, std::int64_t smartSize, bool scanning, std::int64_t reclaimable)
{
    return {{
        {QStringLiteral("internaldrive"), heroStatus(disk).color, byteText(disk.available), QStringLiteral("Free now"),
         0},
        {QStringLiteral("sparkles"), heroTealSecond, byteText(disk.available + smartSize),
         QStringLiteral("After Smart Clean"), smartSize},
        {QStringLiteral("magnifyingglass"), heroTealFirst,
         scanning ? QStringLiteral("Scanning…") : byteText(reclaimable), QStringLiteral("Found to review"), 0},
    }};
}

QString smartCleanCaption(std::int64_t smartSize)
{
    return QStringLiteral("Safe items only · ") + byteText(smartSize);
}

QString freeOfText(const DiskInfo &disk)
{
    return QStringLiteral("free of ") + byteText(disk.total);
}

} // namespace Overview
