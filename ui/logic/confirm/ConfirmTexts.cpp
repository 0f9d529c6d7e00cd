/*
 * Derives the confirm page's wording and choices from the selection passed in. The title and the
 * subtitle both sum it with ByteSum::of(), so the size to free and the forecast of free space
 * agree. Nothing is stored, so a changed selection needs fresh calls.
 */
#include "ui/logic/confirm/ConfirmTexts.h"

#include "ui/logic/confirm/ByteSum.h"
#include "ui/logic/text/ByteText.h"

#include <QStringList>
#include <algorithm>

QString ConfirmTexts::title(const std::vector<CleanupItem> &selected)
{
    return QStringLiteral("Free up ") + byteText(ByteSum::of(selected));
}

QString ConfirmTexts::subtitle(const std::vector<CleanupItem> &selected, std::int64_t available)
{
    // Every selected size counts towards the forecast, whatever the item's action: 50 GB available
    // and 10 GB selected give 60 GB.
    const std::int64_t after = ByteSum::add(available, ByteSum::of(selected));
    return QStringLiteral("%1 items \u00B7 you'll have about %2 free").arg(selected.size()).arg(byteText(after));
}

std::optional<QString> ConfirmTexts::blockerWarning(const std::vector<std::string> &runningNames)
{
    if (runningNames.empty())
        return std::nullopt;
    QStringList names;
    for (const std::string &name : runningNames)
        names << QString::fromStdString(name);
    // Names keep the order they came in: A and B give "Quit A, B first for the best result."
    return QStringLiteral("Quit %1 first for the best result.").arg(names.join(QStringLiteral(", ")));
}

bool ConfirmTexts::offersSkipTrash(const std::vector<CleanupItem> &selected)
{
    // One matching item is enough; an empty selection matches nothing, so the switch is not
    // offered.
    return std::any_of(selected.begin(), selected.end(), [](const CleanupItem &item) {
        return item.action.kind == CleanAction::Kind::trash || item.action.kind == CleanAction::Kind::combo;
    });
}

std::pair<RgbColor, RgbColor> ConfirmTexts::cleanNowColors(bool skipTrash)
{
    if (skipTrash)
        return {RgbColor{0xF7, 0x97, 0x1E}, RgbColor{0xFF, 0x4E, 0x50}};
    return {RgbColor{0x0E, 0xA5, 0xE9}, RgbColor{0x0D, 0x94, 0x88}};
}

bool ConfirmTexts::canClean(const std::vector<CleanupItem> &selected)
{
    return !selected.empty();
}
