#pragma once

#include <QIcon>
#include <filesystem>

// A file's icon from the desktop's icon theme by MIME type, guessed from the name (no file
// content is read; one stat tells folders apart). When the theme has no such icon, or there
// is no theme at all, a built-in document or folder icon painted in code (a sheet of paper with
// a folded corner, a two-tone folder) at any size.
namespace FileIconLookup {

QIcon iconFor(const std::filesystem::path &path);

// Reads the MIME database on a pool thread, once per process, so the first icon looked up on
// the window's thread does not pay for loading it; the icon theme follows on the window's
// thread, in a turn of its own. Call on the window's thread.
void loadTypesInBackground();

// The built-in icons, also used by the recording services.
QIcon builtInFile();
QIcon builtInFolder();

} // namespace FileIconLookup
