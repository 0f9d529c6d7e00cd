#pragma once

// The screenshot gallery: scenes register themselves from their own files under scenes/
// (one file per area, e.g. scenes/OverviewScenes.cpp) with GALLERY_SCENE:
//
//     #include "tools/gallery/Gallery.h"
//     GALLERY_SCENE(overview_empty, 900, 700) // name, width, height (0, 0 = the size hint)
//     {
//         return new OverviewView(env.model, [](Category) {}, [](Category, const std::string &) {}, [] {});
//     }
//
// The gallery builds each scene once, lays it out at its size, renders it light at 1x and
// 2x, switches the application to dark (as a user would) and renders it again, into
// <out>/<name>-light@1x.png, -light@2x.png, -dark@1x.png, -dark@2x.png (a scene may ask for
// fewer pixel ratios).
//
// The environment: an in-memory settings store with the defaults, HOME in a fresh temporary
// folder, motion off, RecordingDesktopServices installed, and one AppModel whose scans find
// nothing until a scene gives it a scanner (env.model.setCategoryScanner(...), then
// env.model.scan() and Gallery::waitUntil([&] { return env.model.hasScanned(); })).

#include <QSize>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class AppModel;
class UpdateManager;
class RecordingDesktopServices;

struct GalleryEnv {
    AppModel &model;
    UpdateManager &updates; // no update feed: isAvailable() is false
    RecordingDesktopServices &desktop;
    std::filesystem::path home; // the temporary HOME
};

namespace Gallery {

using Builder = std::function<QWidget *(GalleryEnv &env)>;

struct Scene {
    std::string name;
    QSize size; // (0, 0): the widget's size hint (height for width when it has one)
    Builder build;
    std::vector<int> pixelRatios{1, 2}; // the device pixel ratios rendered
};

// Registers a scene; returns true so it can initialise a static.
bool add(Scene scene);
const std::vector<Scene> &scenes();

// Runs the event loop until `done` holds or `timeoutMs` passes; false on timeout.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000);

// Writes a file of `bytes` bytes at `location`, making the folders on its way.
void writeFile(const std::filesystem::path &location, std::size_t bytes);

// A folder beside `home` that stands for "/" on the Space Map's top level, holding an empty
// /opt, /var and /usr/local, so that the pictures do not show this machine's system folders.
std::filesystem::path systemRoot(const std::filesystem::path &home);

} // namespace Gallery

#define GALLERY_SCENE(id, width, height)                                                                               \
    static QWidget *galleryBuild_##id([[maybe_unused]] GalleryEnv &env);                                               \
    [[maybe_unused]] static const bool galleryRegistered_##id =                                                        \
        Gallery::add({#id, QSize(width, height), galleryBuild_##id});                                                  \
    static QWidget *galleryBuild_##id([[maybe_unused]] GalleryEnv &env)
