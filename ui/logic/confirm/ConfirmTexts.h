#pragma once

#include "core/model/Category.h"
#include "core/model/CleanupItem.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The words and choices of the confirm page, from the selection and the volume figures.
namespace ConfirmTexts {

// "Free up <total>".
QString title(const std::vector<CleanupItem> &selected);
// "<count> items · you'll have about <available + total> free" (no singular form).
QString subtitle(const std::vector<CleanupItem> &selected, std::int64_t available);

// "Quit <names> first for the best result.", or none when no blocking application runs.
std::optional<QString> blockerWarning(const std::vector<std::string> &runningNames);

// The skip-Trash switch is offered when any item's action is a `trash` or a `combo` (whatever
// the combo holds).
bool offersSkipTrash(const std::vector<CleanupItem> &selected);

// The two colours of "Clean now": orange while the Trash is skipped, the accent otherwise.
std::pair<RgbColor, RgbColor> cleanNowColors(bool skipTrash);

// "Clean now" runs only with something selected: a clean of nothing changes nothing, and the
// done page would then show an earlier clean's result as if it were this one's.
bool canClean(const std::vector<CleanupItem> &selected);

} // namespace ConfirmTexts
