#include "ui/logic/overview/HeroTiles.h"

#include "platform/ByteFormat.h"
#include "ui/logic/overview/HeroStatus.h"

namespace Overview {

namespace {
QString bytes(std::int64_t count)
{
    return QString::fromStdString(formatBytes(count));
}
} // namespace

std::array<HeroTile, 3> heroTiles(const DiskInfo &disk, std::int64_t smartSize, bool scanning, std::int64_t reclaimable)
{
    return {{
        {QStringLiteral("internaldrive"), heroStatus(disk).color, bytes(disk.available), QStringLiteral("Free now"), 0},
        {QStringLiteral("sparkles"), heroTealSecond, bytes(disk.available + smartSize),
         QStringLiteral("After Smart Clean"), smartSize},
        {QStringLiteral("magnifyingglass"), heroTealFirst, scanning ? QStringLiteral("Scanning…") : bytes(reclaimable),
         QStringLiteral("Found to review"), 0},
    }};
}

QString smartCleanCaption(std::int64_t smartSize)
{
    return QStringLiteral("Safe items only · ") + bytes(smartSize);
}

QString freeOfText(const DiskInfo &disk)
{
    return QStringLiteral("free of ") + bytes(disk.total);
}

} // namespace Overview
