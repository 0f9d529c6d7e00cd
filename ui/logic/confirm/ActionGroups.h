#pragma once

#include "ui/logic/confirm/ActionGroup.h"

#include <QString>
#include <vector>

namespace ActionGroups {

// The non-empty groups of `selected`, always in the order delete, trash, apps, evict, cmd.
// Every item lands in exactly one group by the kind of its action alone: a plain `trash` goes
// to "trash" (an application without leftovers too), every `combo` to "apps". `skipTrash` only
// changes the words and symbol of the "trash" card.
std::vector<ActionGroup> group(const std::vector<CleanupItem> &selected, bool skipTrash);

// The card's list: the six largest titles joined by " · " (equal sizes keep their selection
// order), then " + <n> more" for the rest.
QString itemListText(const std::vector<CleanupItem> &items);

} // namespace ActionGroups
