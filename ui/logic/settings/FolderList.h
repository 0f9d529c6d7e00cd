#pragma once

#include "core/scan/ProjectRootPlace.h"

#include <QString>
#include <string>
#include <vector>

// The Folders tab's two lists ("projectRoots", "excludedPaths") as plain operations.

// Appends the chosen folder, also when the list already holds it.
std::vector<std::string> withFolderAdded(std::vector<std::string> list, const std::string &folder);

// Removes every entry equal to `folder` (exact text), keeping the order of the others.
std::vector<std::string> withFolderRemoved(std::vector<std::string> list, const std::string &folder);

// The path as a row shows it: the home folder written as "~", only where the path is the
// home folder or continues after it with "/" (so "/home/annie" stays whole for "/home/ann").
QString folderDisplayPath(const std::string &folder);

// A short line under a folder's row; no text for none. `nothingOffered` when the folder gives
// nothing at all (shown as a warning).
struct FolderNote {
    QString text;
    bool nothingOffered = false;

    bool operator==(const FolderNote &) const = default;
};

// The note of a project folder's row: a scan offers only what a clean would take, which is
// nothing of a folder outside the home folder or on another file system, and only the part inside
// the home folder of one that holds it.
FolderNote projectFolderNote(Scanner::ProjectRootPlace place);
