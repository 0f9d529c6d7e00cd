/*
 * Builds the strip's tiles from one MacInfo, in the order they are listed here.
 */
#include "ui/logic/spacemap/SystemFacts.h"

#include "ui/logic/text/ByteText.h"

std::vector<SystemFacts::Fact> SystemFacts::facts(const MacInfo &info)
{
    // Each entry fills Fact in field order: symbol, color, value, label, help. The snapshot label
    // is singular for exactly 1, so 0 and 2 both read "Local snapshots". The swap tile has the
    // used amount as its value and carries the total in its label.
    return {
        {QStringLiteral("arrow.3.trianglepath"), 0x10B981, byteText(info.purgeable), QStringLiteral("Purgeable"),
         QStringLiteral("Caches, iCloud copies and snapshots the system deletes by itself when an app needs space.")},
        {QStringLiteral("camera.viewfinder"), 0x0EA5E9, QString::number(info.snapshots),
         info.snapshots == 1 ? QStringLiteral("Local snapshot") : QStringLiteral("Local snapshots"),
         QStringLiteral("Time Machine and macOS update snapshots. Counted in System Data; the system removes them "
                        "when space runs low.")},
        {QStringLiteral("memorychip"), 0xF59E0B, byteText(info.swapUsed),
         QStringLiteral("Swap on disk of ") + byteText(info.swapTotal),
         QStringLiteral("Memory the system moved to disk. Quitting heavy apps (simulators, Android Studio, Docker) or "
                        "restarting frees it.")},
    };
}
