#pragma once

#include "core/model/MacInfo.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

// The texts of the Space Map header: which level is shown and how far its measuring is.
namespace HeaderText {

// The computer's name at the top level ("Your Computer" before the probe has answered), else the
// display name of the shown folder.
QString title(const std::optional<std::filesystem::path> &current, const std::optional<MacInfo> &info);

// At the top level the probe's model, chip, volume and system joined by " · " (or the page's
// one-line description without a probe); inside a folder its path with the home as "~".
QString subtitle(const std::optional<std::filesystem::path> &current, const std::optional<MacInfo> &info);

struct Status {
    enum class Kind {
        measuring, // a bar and "measuring P of C"
        updating,  // a spinner and "Updating sizes…"
        summary,   // "used of …" or "<C> items in this folder"
    };
    Kind kind = Kind::summary;
    QString text;
    double progressValue = 0; // measuring: entries already measured...
    double progressTotal = 1; // ...of this many
    QString help;
    bool operator==(const Status &) const = default;
};
Status status(int pending, int count, bool updating, bool atTop, std::int64_t diskTotal);

} // namespace HeaderText
