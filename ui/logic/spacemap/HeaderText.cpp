#include "ui/logic/spacemap/HeaderText.h"

#include "platform/ByteFormat.h"
#include "platform/DisplayName.h"
#include "platform/Home.h"

#include <QStringList>
#include <algorithm>

QString HeaderText::title(const std::optional<std::filesystem::path> &current, const std::optional<MacInfo> &info)
{
    if (current)
        return QString::fromStdString(displayName(*current));
    return info ? QString::fromStdString(info->computerName) : QStringLiteral("Your Computer");
}

QString HeaderText::subtitle(const std::optional<std::filesystem::path> &current, const std::optional<MacInfo> &info)
{
    if (current)
        return QString::fromStdString(Home::abbreviate(*current));
    if (!info)
        return QStringLiteral("Everything on your disk, biggest first. Click a folder to look inside.");
    QStringList parts;
    for (const std::string *part : {&info->modelName, &info->chip, &info->volumeName, &info->osVersion}) {
        if (!part->empty())
            parts << QString::fromStdString(*part);
    }
    return parts.join(QStringLiteral(" · "));
}

HeaderText::Status HeaderText::status(int pending, int count, bool updating, bool atTop, std::int64_t diskTotal)
{
    if (pending >= 1) {
        return {Status::Kind::measuring,
                QStringLiteral("measuring %1 of %2").arg(pending).arg(count),
                static_cast<double>(count - pending),
                static_cast<double>(std::max(1, count)),
                {}};
    }
    if (updating) {
        return {Status::Kind::updating, QStringLiteral("Updating sizes…"), 0, 1,
                QStringLiteral("Showing the sizes from last time while Sorvane measures again.")};
    }
    if (atTop)
        return {Status::Kind::summary,
                QStringLiteral("used of ") + QString::fromStdString(formatBytes(diskTotal)),
                0,
                1,
                {}};
    return {Status::Kind::summary, QString::number(count) + QStringLiteral(" items in this folder"), 0, 1, {}};
}
