#include "ui/logic/cleanbar/CleanBarStatus.h"

#include "platform/ByteFormat.h"

CleanBarStatus cleanBarStatus(const CleanBarFacts &facts)
{
    if (facts.isCleaning)
        return {CleanBarStatus::Kind::cleaning, QStringLiteral("Cleaning\u2026"), {}};
    if (facts.scanningCount > 0)
        return {CleanBarStatus::Kind::scanning, QStringLiteral("Scanning %1 areas\u2026").arg(facts.scanningCount), {}};
    QString line = QStringLiteral("%1 items selected").arg(facts.selectedCount);
    if (facts.selectedCategories >= 2)
        line += QStringLiteral(" across %1 categories").arg(facts.selectedCategories);
    const QString free = QString::fromStdString(formatBytes(facts.available + facts.selectedSize));
    return {CleanBarStatus::Kind::summary, line, QStringLiteral("After cleaning: %1 free").arg(free)};
}
