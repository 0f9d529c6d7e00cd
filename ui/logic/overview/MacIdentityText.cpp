#include "ui/logic/overview/MacIdentityText.h"

#include "platform/ByteFormat.h"
#include "ui/logic/text/Duration.h"

#include <QStringList>

namespace Overview {

QString macName(const std::optional<MacInfo> &info, const QString &hostName)
{
    if (info)
        return QString::fromStdString(info->computerName);
    if (!hostName.isEmpty())
        return hostName;
    return QStringLiteral("Your Computer");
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
    specs.push_back({QStringLiteral("clock.arrow.circlepath"), QStringLiteral("Up ") + uptimeDuration(info.uptime)});
    return specs;
}

} // namespace Overview
