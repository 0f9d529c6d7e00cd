#pragma once

#include "app/clean/CleanResult.h"

#include <QString>
#include <vector>

// What the done page shows of a stored clean result.
namespace DoneTexts {

// "Freed <freeAfter − freeBefore>", or "Cleaning finished" when nothing measurable came free.
QString headline(const CleanResult &result);
// "Free space: <before> → <after> · measured on disk".
QString freeSpaceLine(const CleanResult &result);
// The check mark only when no item failed.
bool succeeded(const CleanResult &result);

// The eight largest cleaned items (equal sizes in cleaning order) and how many are left over.
struct CleanedList {
    std::vector<CleanResult::Item> rows;
    std::size_t rest = 0;
};
CleanedList cleanedList(const CleanResult &result);
// "+ <rest> more".
QString remainderLine(std::size_t rest);

// The result card joins the page when something is left in the Trash or in iCloud, or failed.
bool showsResultCard(const CleanResult &result);

} // namespace DoneTexts
