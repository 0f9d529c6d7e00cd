#include "ui/logic/sidebar/DiskStrip.h"

#include "platform/ByteFormat.h"

DiskStrip diskStrip(const DiskInfo &disk, const std::optional<MacInfo> &mac)
{
    DiskStrip strip;
    strip.volume = mac ? QString::fromStdString(mac->volumeName) : QStringLiteral("Disk");
    strip.freeText = QString::fromStdString(formatBytes(disk.available)) + QStringLiteral(" free");
    if (disk.total <= 0)
        return strip;
    strip.fraction = 1.0 - static_cast<double>(disk.available) / static_cast<double>(disk.total);
    // Compared in integers so that a free share of exactly one tenth is never read as a hair
    // below it; 128 bits keep the product exact for any volume size.
    const bool nearlyFull = static_cast<__int128>(disk.available) * 10 < static_cast<__int128>(disk.total);
    strip.tone = nearlyFull ? DiskStrip::Tone::warm : DiskStrip::Tone::accent;
    return strip;
}
