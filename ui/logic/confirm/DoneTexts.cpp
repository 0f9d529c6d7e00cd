/*
 * Phrases a stored clean result for the done page. The headline and the free-space line rest on
 * the disk readings before and after, while the list and the card's condition go by what the run
 * recorded. The two can differ, as trashed items count as cleaned yet still take space.
 */
#include "ui/logic/confirm/DoneTexts.h"

#include "ui/logic/confirm/ByteSum.h"
#include "ui/logic/text/ByteText.h"

#include <algorithm>

QString DoneTexts::headline(const CleanResult &result)
{
    const std::int64_t freed = ByteSum::subtract(result.freeAfter, result.freeBefore);
    // Other programs may write to the disk during the run, so the gain can be zero or negative;
    // the neutral wording covers both.
    if (freed <= 0)
        return QStringLiteral("Cleaning finished");
    return QStringLiteral("Freed ") + byteText(freed);
}

QString DoneTexts::freeSpaceLine(const CleanResult &result)
{
    return QStringLiteral("Free space: %1 \u2192 %2 \u00B7 measured on disk")
        .arg(byteText(result.freeBefore), byteText(result.freeAfter));
}

bool DoneTexts::succeeded(const CleanResult &result)
{
    return result.failures.empty();
}

DoneTexts::CleanedList DoneTexts::cleanedList(const CleanResult &result)
{
    constexpr std::size_t shown = 8;
    CleanedList list;
    list.rows = result.cleanedItems;
    // Sorting must come before the cut, or the first eight cleaned would stay instead of the eight
    // largest.
    std::stable_sort(list.rows.begin(), list.rows.end(),
                     [](const CleanResult::Item &a, const CleanResult::Item &b) { return a.size > b.size; });
    // Eleven items give 8 rows and a rest of 3; eight or fewer leave the rest at 0. The rest is
    // taken before the resize, which loses the full count.
    if (list.rows.size() > shown) {
        list.rest = list.rows.size() - shown;
        list.rows.resize(shown);
    }
    return list;
}

QString DoneTexts::remainderLine(std::size_t rest)
{
    return QStringLiteral("+ %1 more").arg(rest);
}

bool DoneTexts::showsResultCard(const CleanResult &result)
{
    // The Trash is tested by its list, not its size, so trashed items of zero bytes still bring up
    // the card.
    return !result.trashed.empty() || result.evictedSize > 0 || !result.failures.empty();
}
