/*
 * Words the Trash confirmation from one entry: the title quotes its name as stored, and the
 * message leads with its size when one was measured.
 */
#include "ui/logic/spacemap/TrashAlert.h"

#include "platform/ByteFormat.h"

QString TrashAlert::title(const MapNode &node)
{
    return QStringLiteral("Move “") + QString::fromStdString(node.name) + QStringLiteral("” to the Trash?");
}

QString TrashAlert::message(const MapNode &node)
{
    const QString size = node.size ? QString::fromStdString(formatBytes(*node.size)) : QString();
    return size + QStringLiteral(" · You can restore it from the Trash, or empty the Trash to free the space.");
}
