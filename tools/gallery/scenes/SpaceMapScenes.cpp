// The Space Map page over a small made-up home: the top level while a folder is still being
// measured and once everything is measured, and a folder with its smaller items open. Every
// scene has a model of its own, so walks held in one never reach another.

#include "app/AppModel.h"
#include "core/scan/Size.h"
#include "platform/Home.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Gate.h"
#include "ui/spacemap/SpaceMapView.h"

#include <QVBoxLayout>
#include <fstream>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

void file(const fs::path &location, std::size_t bytes)
{
    fs::create_directories(location.parent_path());
    std::ofstream out(location, std::ios::binary);
    const std::string block(64 * 1024, 'x');
    for (std::size_t written = 0; written < bytes; written += block.size())
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
}

void fillHome(const fs::path &home)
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
    // Many small files, for the smaller items group.
    for (int i = 0; i < 24; ++i)
        file(home / "Documents/letters" / ("letter-" + std::to_string(i) + ".txt"), 2'000 + 500 * i);
    for (int i = 0; i < 30; ++i)
        file(home / "Documents" / ("note-" + std::to_string(i) + ".md"), 1'000 + 97 * i);
}

// A page on a model of its own. Walks of the locations in `held` wait until the scene goes;
// places outside the home count a fixed size, so the picture does not depend on the machine.
class SpaceMapScene : public QWidget {
public:
    explicit SpaceMapScene(std::set<fs::path> held = {})
        : model_(std::make_unique<AppModel>())
        , gate_(std::make_shared<Gate>())
    {
        model_->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        model_->setCategoryScanner([](Category) { return std::vector<CleanupItem>{}; });
        model_->setSizeWalker([gate = gate_, held, home = Home::path()](const fs::path &location) {
            if (held.count(location))
                gate->wait();
            if (!Home::contains(home, location))
                return Scanner::SizeBreakdown{2'400'000'000, {}};
            return Scanner::sizeBreakdown(location);
        });
    }
    ~SpaceMapScene() override
    {
        // The page reads the model to the end: it goes before the model does.
        delete page_;
        gate_->release();
        Gallery::waitUntil([&] { return model_->mapProgress().empty(); });
    }

    AppModel &model() { return *model_; }
    SpaceMapView &page() { return *page_; }

    // Scans (for the computer's facts), then shows the page once the top level is listed.
    void showPage()
    {
        model_->scan();
        Gallery::waitUntil([&] { return model_->hasScanned() && model_->macInfo() && model_->map().contains(""); });
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        page_ = new SpaceMapView(*model_);
        layout->addWidget(page_);
    }

private:
    std::unique_ptr<AppModel> model_;
    std::shared_ptr<Gate> gate_;
    SpaceMapView *page_ = nullptr;
};

} // namespace

GALLERY_SCENE(spacemap_top_measuring, 1100, 1000)
{
    fillHome(env.home);
    auto *scene = new SpaceMapScene({env.home});
    scene->showPage();
    Gallery::waitUntil([&] {
        const auto progress = scene->model().mapProgress().find("");
        return progress != scene->model().mapProgress().end() && progress->second.done + 1 == progress->second.total;
    });
    Gallery::waitUntil([] { return false; }, 100);
    return scene;
}

GALLERY_SCENE(spacemap_top, 1100, 1000)
{
    fillHome(env.home);
    auto *scene = new SpaceMapScene;
    scene->showPage();
    Gallery::waitUntil([&] { return scene->model().mapProgress().empty(); }, 20000);
    Gallery::waitUntil([] { return false; }, 100);
    return scene;
}

GALLERY_SCENE(spacemap_folder_small_open, 1100, 1300)
{
    fillHome(env.home);
    auto *scene = new SpaceMapScene;
    scene->showPage();
    Gallery::waitUntil([&] { return scene->model().mapProgress().empty(); }, 20000);
    MapNode documents;
    documents.name = "Documents";
    documents.url = env.home / "Documents";
    documents.isDirectory = true;
    scene->page().open(documents);
    Gallery::waitUntil([&] { return scene->model().mapProgress().empty(); }, 20000);
    scene->page().setShowSmall(true);
    Gallery::waitUntil([] { return false; }, 100);
    return scene;
}
