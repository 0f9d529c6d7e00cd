/*
 * Fills the result card row by row from one clean result. of() sets an optional row only when its
 * condition holds, so an unset row means absent and isEmpty() can tell a card with nothing to
 * show. The headline and the APFS note both go through measuredFreed(), so they judge the same
 * gain.
 */
#include "ui/logic/confirm/ResultCardContent.h"

#include "ui/logic/confirm/ByteSum.h"
#include "ui/logic/text/ByteText.h"

#include <algorithm>

std::int64_t ResultCardContent::measuredFreed(const CleanResult &result)
{
    // A disk that ends up with less free space than before counts as a gain of 0.
    return std::max<std::int64_t>(0, ByteSum::subtract(result.freeAfter, result.freeBefore));
}

bool ResultCardContent::needsApfsNote(const CleanResult &result)
{
    constexpr std::int64_t tolerance = 500'000'000;
    // With 10 GB expected, 3 GB trashed and 2 GB evicted, 5 GB should come free at once. The note
    // then appears for a measured gain below 4.5 GB, but not at exactly 4.5 GB.
    const std::int64_t immediate =
        ByteSum::subtract(ByteSum::subtract(result.expectedSize, result.trashedSize), result.evictedSize);
    return ByteSum::add(measuredFreed(result), tolerance) < immediate;
}

ResultCardContent ResultCardContent::of(const CleanResult &result, bool showHeadline)
{
    ResultCardContent content;
    // The two sizes fill %1 and %2 in one call, which leaves %3 for the item count.
    if (showHeadline)
        content.headline = Headline{
            QStringLiteral("Freed %1 on disk").arg(byteText(measuredFreed(result))),
            QStringLiteral("Measured on your disk: %1 \u2192 %2 free \u00B7 %3 items cleaned")
                .arg(byteText(result.freeBefore), byteText(result.freeAfter))
                .arg(result.cleaned.size()),
        };
    if (!result.trashed.empty())
        content.trashLine = byteText(result.trashedSize) + QStringLiteral(" is in the Trash and still takes space.");
    if (result.evictedSize > 0)
        content.icloudLine = byteText(result.evictedSize) + QStringLiteral(" of iCloud files now live only in iCloud.");
    if (needsApfsNote(result))
        content.apfsNote = QStringLiteral("The system can take a minute to report freed space, and files shared "
                                          "between apps (APFS clones) only free space once every copy is gone.");
    for (const auto &[title, message] : result.failures)
        content.failureLines.push_back(failureLine(title, message));
    return content;
}

QString ResultCardContent::failureLine(const std::string &title, const std::string &message)
{
    return QString::fromStdString(title) + QStringLiteral(": ") + QString::fromStdString(message);
}
