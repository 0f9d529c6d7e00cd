#pragma once

#include "app/MapNode.h"
#include "core/model/FolderAccess.h"
#include "core/model/Safety.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What a Space Map row says about its entry besides name and size.
namespace RowPresentation {

enum class Tone {
    secondary,
    orange,
    safety, // the colour of the tag's safety level
};

struct Tag {
    QString text;
    Tone tone = Tone::secondary;
    std::optional<Safety> safety; // set for Tone::safety
    QString symbol;
    QString help; // empty: no help text
    bool operator==(const Tag &) const = default;
};

// The name line's tags in their fixed order: hidden, No access, Managed by, Partly measured,
// Cleanable. `cleanable` is the safety of the cleanup item that touches exactly this path.
std::vector<Tag> tags(const MapNode &node, bool partial, std::optional<Safety> cleanable);

// The label a safety level is shown with ("Safe", "Caution", "Review").
QString safetyLabel(Safety safety);

struct SecondLine {
    enum class Kind {
        text,    // managed or blocked: a sentence
        shimmer, // not measured yet: the loading band
        bar,     // measured: the size bar
    };
    Kind kind = Kind::bar;
    QString text;
    bool operator==(const SecondLine &) const = default;
};
SecondLine secondLine(const MapNode &node);

struct SizeColumn {
    enum class Kind {
        dash,      // another application's data: never measured
        allow,     // blocked: a button that opens the access settings
        measuring, // waiting for its size
        bytes,
    };
    Kind kind = Kind::bytes;
    QString text;
    bool operator==(const SizeColumn &) const = default;
};
SizeColumn sizeColumn(const MapNode &node);

// Some blocked watched folder lies below the entry ("/" boundary), so its size is too small.
bool isPartlyMeasured(const MapNode &node, const std::vector<FolderAccess> &blockedFolders);

// Only locations strictly inside the home folder that are not one of its protected folders
// may be moved to the Trash from the Space Map.
bool canMoveToTrash(const std::filesystem::path &location, const std::filesystem::path &home,
                    const std::set<std::string> &protectedPaths);

struct Menu {
    bool reveal = false;
    bool copyPath = false;
    bool moveToTrash = false;
    bool operator==(const Menu &) const = default;
};
// The context menu: nothing for the system node, else reveal and copy, and the Trash where allowed.
Menu menu(const MapNode &node, const std::filesystem::path &home, const std::set<std::string> &protectedPaths);

inline const QString revealText = QStringLiteral("Reveal in File Manager");
inline const QString copyPathText = QStringLiteral("Copy Path");
inline const QString moveToTrashText = QStringLiteral("Move to Trash…");
inline const QString emptyFolderText = QStringLiteral("This folder is empty or Sorvane isn't allowed to read it.");

} // namespace RowPresentation
