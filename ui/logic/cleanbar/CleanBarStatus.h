#pragma once

#include "ui/logic/cleanbar/CleanBarFacts.h"

#include <QString>

// The left side of the clean bar: what the application is doing, or what cleaning the
// selection would leave free.
struct CleanBarStatus {
    enum class Kind { cleaning, scanning, summary };
    Kind kind = Kind::summary;
    QString text;          // "Cleaning…", "Scanning 3 areas…" or the selection line
    QString afterCleaning; // only for the summary: "After cleaning: <free> free"

    bool operator==(const CleanBarStatus &) const = default;
};

// Cleaning wins over scanning, scanning over the summary. The selection line has no singular
// form ("1 items selected") and names the categories only from two on.
CleanBarStatus cleanBarStatus(const CleanBarFacts &facts);
