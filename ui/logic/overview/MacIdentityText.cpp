#include "ui/logic/overview/MacIdentityText.h"

#include "platform/ByteFormat.h"

#include <QStringList>
#include <cmath>

namespace Overview {

QString macName(const std::optional<MacInfo> &info, const QString &hostName)
{
    if (info)
        return QString::fromStdString(info->computerName);
    if (!hostName.isEmpty())
        return hostName;
    return QStringLiteral("Your Mac");
}

QString macSubtitle(const MacInfo &info)
{
    QStringList parts;
    for (const std::string *part : {&info.modelName, &info.chip, &info.osVersion}) {
        if (!part->empty())
            parts << QString::fromStdString(*part);
    }
    return parts.join(QStringLiteral(" · "));
}

std::vector<MacSpec> macSpecs(const MacInfo &info)
{
    std::vector<MacSpec> specs;
    specs.push_back({QStringLiteral("memorychip"), QString::fromStdString(formatMemoryBytes(info.memory)) + " memory"});
    if (const std::string cores = info.cores(); !cores.empty())
        specs.push_back({QStringLiteral("cpu"), QString::fromStdString(cores)});
    // Linux probes may not learn the file system's type; leave it out rather than show "· ·".
    QStringList drive{QString::fromStdString(info.volumeName)};
    if (!info.fileSystem.empty())
        drive << QString::fromStdString(info.fileSystem);
    drive << (info.isInternal ? QStringLiteral("Internal SSD") : QStringLiteral("External"));
    specs.push_back({QStringLiteral("internaldrive"), drive.join(QStringLiteral(" · "))});
    specs.push_back({QStringLiteral("clock.arrow.circlepath"), QStringLiteral("Up ") + uptimeText(info.uptime)});
    return specs;
}

QString uptimeText(double seconds)
{
    // Nothing sensible to say about a clock that reads negative or absurdly far ahead.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e15)
        return {};
    struct Unit {
        double seconds;
        const char *suffix;
    };
    const bool overADay = seconds > 86'400;
    const Unit large = overADay ? Unit{86'400, "d"} : Unit{3'600, "h"};
    const Unit small = overADay ? Unit{3'600, "h"} : Unit{60, "m"};
    // Whole units, the remainder dropped, as a clock would show them.
    const auto largeCount = static_cast<long long>(std::floor(seconds / large.seconds));
    const auto smallCount =
        static_cast<long long>(std::floor((seconds - static_cast<double>(largeCount) * large.seconds) / small.seconds));
    QStringList parts;
    if (largeCount > 0)
        parts << QString::number(largeCount) + large.suffix;
    if (smallCount > 0 || largeCount == 0)
        parts << QString::number(smallCount) + small.suffix;
    return parts.join(' ');
}

} // namespace Overview
