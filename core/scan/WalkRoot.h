#pragma once

#include <filesystem>

namespace Scanner {

// Where to start the walk of one of the user's personal folders: the folder itself, or, when
// it is a link (a Desktop linked into Documents), the folder it leads to, since the walk never
// follows a link. Files are then shown where they really are, and a file reached through two
// roots is still one file. What lies there is offered only where a clean reaches it from the
// home folder without a link (PersonalFolderWalk): a folder linked to another disk offers nothing.
std::filesystem::path walkRoot(const std::filesystem::path &root);

} // namespace Scanner
