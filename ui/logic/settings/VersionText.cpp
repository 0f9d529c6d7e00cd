#include "ui/logic/settings/VersionText.h"

QString shortVersionText(std::string_view version)
{
    if (version.empty())
        return QStringLiteral("dev");
    return QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size()));
}

QString versionWithBuildText(std::string_view version, std::string_view build)
{
    const QString buildText = build.empty() ? QStringLiteral("\u2013")
                                            : QString::fromUtf8(build.data(), static_cast<qsizetype>(build.size()));
    return QStringLiteral("%1 (build %2)").arg(shortVersionText(version), buildText);
}
