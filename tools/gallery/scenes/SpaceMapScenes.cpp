// The Space Map page at the top level and inside the home folder, over a small made-up home.

#include "app/AppModel.h"
#include "core/scan/Size.h"
#include "tools/gallery/Gallery.h"
#include "ui/spacemap/SpaceMapView.h"

#include <fstream>

namespace {

void file(const std::filesystem::path &location, std::size_t bytes)
{
    std::filesystem::create_directories(location.parent_path());
    std::ofstream out(location, std::ios::binary);
    const std::string block(64 * 1024, 'x');
    for (std::size_t written = 0; written < bytes; written += block.size())
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
}

void fillHome(const std::filesystem::path &home)
{
    file(home / "Projects/app/node_modules/big.bin", 24'000'000);
    file(home / "Projects/site/dist/bundle.js", 6'000'000);
    file(home / "Downloads/ubuntu.iso", 18'000'000);
    file(home / "Downloads/notes.pdf", 900'000);
    file(home / "Movies/trip.mov", 12'000'000);
    file(home / "Documents/thesis.docx", 3'000'000);
    file(home / "Music/album/track.flac", 8'000'000);
    file(home / ".cache/pip/wheel.whl", 5'000'000);
    file(home / "Pictures/photo.jpg", 1'500'000);
}

} // namespace

GALLERY_SCENE(spacemap_top, 1000, 760)
{
    fillHome(env.home);
    // The gallery's model measures nothing by default; this page is about sizes.
    env.model.setSizeWalker([](const std::filesystem::path &folder) { return Scanner::sizeBreakdown(folder); });
    auto *view = new SpaceMapView(env.model);
    env.model.loadMap(std::nullopt);
    Gallery::waitUntil([&] { return env.model.map().contains("") && env.model.mapProgress().empty(); }, 20000);
    return view;
}

GALLERY_SCENE(spacemap_home, 1000, 760)
{
    fillHome(env.home);
    // The gallery's model measures nothing by default; this page is about sizes.
    env.model.setSizeWalker([](const std::filesystem::path &folder) { return Scanner::sizeBreakdown(folder); });
    auto *view = new SpaceMapView(env.model);
    env.model.loadMap(std::nullopt);
    Gallery::waitUntil([&] { return env.model.mapProgress().empty(); }, 20000);
    MapNode home;
    home.name = "home";
    home.url = env.home;
    home.isDirectory = true;
    view->open(home);
    Gallery::waitUntil([&] { return env.model.map().contains(env.home.native()) && env.model.mapProgress().empty(); },
                       20000);
    Gallery::waitUntil([] { return false; }, 100);
    return view;
}
