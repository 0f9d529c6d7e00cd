#pragma once

#include <QImage>
#include <filesystem>
#include <functional>

// The icons of application bundles the Space Map's tiles show, read once per bundle path and
// kept for the life of the process (a grid redraws often; the bundle's icon file is read only
// the first time). Main thread only.
namespace AppIconCache {

// The bundle's own icon (the file its Info.plist names under "CFBundleIconFile", in
// Contents/Resources, ".icns" added when the name has no extension), else a generic
// application icon.
QImage icon(const std::filesystem::path &bundle);

// How many times an icon was read from disk so far (tests check that a path is read once).
int reads();

} // namespace AppIconCache
