#pragma once

#include <QImage>
#include <filesystem>

class AppIconNotifier;

// The icons of application bundles that the Space Map's tiles and the category rows show, read
// once per bundle path and kept for the life of the process (a grid redraws often; the bundle's
// icon file is read only the first time). The icon is the file the bundle's Info.plist names
// under "CFBundleIconFile", in Contents/Resources, ".icns" added when the name has no
// extension; a bundle without one gets a generic application icon. Called on the main thread only.
namespace AppIconCache {

// The bundle's icon once it has been read, else a null image. The first call for a path starts
// the read on a worker thread, so drawing never waits for the disk; when the image is stored,
// notifier() announces the path, and the views that drew nothing for it draw again.
QImage find(const std::filesystem::path &bundle);

// Announces every icon that find() started reading, once it is stored.
AppIconNotifier &notifier();

// How many times an icon was read from disk so far (tests check that a path is read once).
int reads();

} // namespace AppIconCache
