/*
 * Turns one progress snapshot into the words and numbers of the cleaning page. The ring and the
 * bar go by the finished count, while the position line counts the item in hand, so it runs one
 * ahead until the last item is done. An empty run is handled apart in each.
 */
#include "ui/logic/confirm/CleaningProgressTexts.h"

#include "platform/ByteFormat.h"

#include <algorithm>

QString CleaningProgressTexts::title(std::int64_t plannedSize)
{
    return QStringLiteral("Cleaning %1\u2026").arg(QString::fromStdString(formatBytes(plannedSize)));
}

double CleaningProgressTexts::ringFraction(const CleanProgress &progress)
{
    // Without this an empty run would divide 0 by 0 and give NaN.
    if (progress.total <= 0)
        return 0.0;
    return static_cast<double>(progress.done) / static_cast<double>(progress.total);
}

QString CleaningProgressTexts::positionLine(const CleanProgress &progress)
{
    // done + 1 in 64 bits: a count at the top of int's range must not wrap.
    const auto n = std::min<long long>(static_cast<long long>(progress.done) + 1, progress.total);
    // With 2 of 5 done this reads "3 of 5"; with 5 done it stays "5 of 5". The name goes in last,
    // so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("%1 of %2 \u00B7 %3")
        .arg(n)
        .arg(progress.total)
        .arg(QString::fromStdString(progress.current));
}

int CleaningProgressTexts::barValue(const CleanProgress &progress)
{
    return progress.done;
}

int CleaningProgressTexts::barMaximum(const CleanProgress &progress)
{
    return std::max(progress.total, 1);
}

QString CleaningProgressTexts::note()
{
    return QStringLiteral(
        "Please keep Sorvane open. If the system asks for your password, it's to remove apps from /Applications.");
}
