#pragma once

#include "app/clean/CleanResult.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The rows of the result card for one clean result; a row is absent when its condition fails.
struct ResultCardContent {
    struct Headline {
        QString title;       // "Freed <measured> on disk"
        QString measurement; // "Measured on your disk: <before> → <after> free · <n> items cleaned"
    };

    std::optional<Headline> headline;  // only when the presenter asks for it
    std::optional<QString> trashLine;  // "<size> is in the Trash and still takes space."
    std::optional<QString> icloudLine; // "<size> of iCloud files now live only in iCloud."
    std::optional<QString> apfsNote;   // the measured gain fell well short of the expected one
    std::vector<QString> failureLines; // "<title>: <message>", one per failure, in order

    bool isEmpty() const { return !headline && !trashLine && !icloudLine && !apfsNote && failureLines.empty(); }

    static ResultCardContent of(const CleanResult &result, bool showHeadline);
    // One failure's line: "<title>: <message>" (also a Space Map entry that could not be moved).
    static QString failureLine(const std::string &title, const std::string &message);

    // The gain the disk reports, never below 0.
    static std::int64_t measuredFreed(const CleanResult &result);
    // The gain falls more than 500 MB short of what should have left the disk at once (all
    // that was cleaned except what only moved to the Trash or to iCloud).
    static bool needsApfsNote(const CleanResult &result);
};
