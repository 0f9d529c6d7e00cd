#include "ui/logic/category/SelectionFigures.h"
#include "platform/ByteFormat.h"

SelectionFigures selectionFigures(const PageItems &pageItems, const std::set<std::string> &selection)
{
    SelectionFigures figures;
    figures.itemCount = pageItems.size();
    for (const CleanupItem *pointer : pageItems) {
        const CleanupItem &item = *pointer;
        if (item.isStale)
            ++figures.staleCount;
        if (selection.count(item.id) > 0) {
            ++figures.selectedCount;
            figures.selectedBytes += item.size;
        }
    }
    return figures;
}

QString headerFiguresLine(const SelectionFigures &figures)
{
    return QString::number(figures.itemCount) + QStringLiteral(" items \u00B7 ") +
           QString::fromStdString(formatBytes(figures.selectedBytes)) + QStringLiteral(" selected");
}

QString selectionSummary(const SelectionFigures &figures)
{
    return QStringLiteral("**") + QString::number(figures.selectedCount) + QStringLiteral("** of ") +
           QString::number(figures.itemCount) + QStringLiteral(" selected \u00B7 **") +
           QString::fromStdString(formatBytes(figures.selectedBytes)) + QStringLiteral("**");
}
