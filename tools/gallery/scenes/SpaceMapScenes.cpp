// The Space Map page over a small made-up home: the top level while a folder is still being
// measured and once everything is measured, a folder with its smaller items open, the home
// with folders of applications whose tiles show their icons, and the home after a move to the
// Trash failed. Every scene has a model of its
// own, so walks held in one never reach another.

#include "app/AppModel.h"
#include "core/scan/Size.h"
#include "platform/Home.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Gate.h"
#include "ui/services/AppIconCache.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"

#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

void fillHome(const fs::path &home)
{
    Gallery::writeFile(home / "Projects/app/node_modules/big.bin", 24'000'000);
    Gallery::writeFile(home / "Projects/site/dist/bundle.js", 6'000'000);
    Gallery::writeFile(home / "Downloads/ubuntu.iso", 18'000'000);
    Gallery::writeFile(home / "Downloads/notes.pdf", 900'000);
    Gallery::writeFile(home / "Movies/trip.mov", 12'000'000);
    Gallery::writeFile(home / "Documents/thesis.docx", 3'000'000);
    Gallery::writeFile(home / "Music/album/track.flac", 8'000'000);
    Gallery::writeFile(home / ".cache/pip/wheel.whl", 5'000'000);
    Gallery::writeFile(home / "Pictures/photo.jpg", 1'500'000);
    // Many small files, for the smaller items group.
    for (int i = 0; i < 24; ++i)
        Gallery::writeFile(home / "Documents/letters" / ("letter-" + std::to_string(i) + ".txt"), 2'000 + 500 * i);
    for (int i = 0; i < 30; ++i)
        Gallery::writeFile(home / "Documents" / ("note-" + std::to_string(i) + ".md"), 1'000 + 97 * i);
}

// An application bundle: its Info.plist, a program of `bytes` bytes and, unless `symbol` is
// empty, an icon (a tile of palette colours with a white symbol) that the Info.plist names.
fs::path appBundle(const fs::path &folder, const std::string &name, std::size_t bytes, const char *symbol,
                   std::size_t colour)
{
    const fs::path bundle = folder / (name + ".app");
    const std::string iconName = name.substr(0, name.find(' '));
    fs::create_directories(bundle / "Contents/Resources");
    {
        std::ofstream info(bundle / "Contents/Info.plist");
        info << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<plist version=\"1.0\"><dict>\n"
                "<key>CFBundleName</key><string>"
             << name << "</string>\n";
        if (symbol)
            info << "<key>CFBundleIconFile</key><string>" << iconName << "</string>\n";
        info << "</dict></plist>\n";
    }
    Gallery::writeFile(bundle / "Contents/MacOS" / iconName, bytes);
    if (!symbol)
        return bundle;

    constexpr int side = 256;
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const Tokens::Gradient &pair = Tokens::spaceMapPalette[colour % Tokens::spaceMapPalette.size()];
    QLinearGradient fill(0, 0, side, side);
    fill.setColorAt(0, pair.first);
    fill.setColorAt(1, pair.second);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(16, 16, side - 32, side - 32), 52, 52);
    Symbols::paint(painter, QRectF(72, 72, side - 144, side - 144), symbol, Qt::white);
    painter.end();
    // Written as the .icns the Info.plist names (no extension there: ".icns" is understood).
    QImageWriter writer(QString::fromStdString((bundle / "Contents/Resources" / (iconName + ".icns")).native()),
                        "icns");
    writer.write(icon);
    return bundle;
}

// An application folder holding folders of applications and a few applications of its own.
// Some bundles have no icon.
std::vector<fs::path> fillApplications(const fs::path &applications)
{
    struct App {
        const char *folder; // "": directly in the application folder
        const char *name;
        std::size_t megabytes;
        const char *symbol; // none: the bundle has no icon of its own
    };
    const std::vector<App> apps{
        {"Creative", "Photon Editor", 14, "paintpalette.fill"},
        {"Creative", "Waveform Studio", 11, "sparkles"},
        {"Creative", "Cinema Cut", 6, "camera.viewfinder"},
        {"Creative", "Lightbox", 3, "lightbulb.fill"},
        {"Office", "Atlas Maps", 9, "gauge.with.dots.needle.67percent"},
        {"Office", "Ledger", 7, "doc.on.doc.fill"},
        {"Office", "Notebook", 4, "folder.fill"},
        {"Office", "Keychain Keeper", 3, "key.fill"},
        {"Office", "Old Installer", 3, nullptr},
        {"Office", "Archive Utility", 1, "archivebox.fill"},
        {"Games", "Star Drift", 9, "flame.fill"},
        {"Games", "Puzzle Isle", 6, nullptr},
        {"Games", "Rally Kart", 4, "bolt.shield"},
        {"Games", "Chess Club", 2, nullptr},
        {"", "Shellworks", 3, "cpu"},
        {"", "Sync Helper", 2, "arrow.triangle.2.circlepath"},
        {"", "Moonphase", 1, "moon.fill"},
    };
    std::vector<fs::path> bundles;
    std::size_t colour = 0;
    for (const App &app : apps)
        bundles.push_back(
            appBundle(applications / app.folder, app.name, app.megabytes * 1'000'000, app.symbol, colour++));
    return bundles;
}

// A page on a model of its own. Walks of the locations in `held` wait until the scene goes;
// places outside the home count a fixed size, so the picture does not depend on the machine.
class SpaceMapScene : public QWidget {
public:
    explicit SpaceMapScene(std::set<fs::path> held = {})
        : model_(std::make_unique<AppModel>())
        , gate_(std::make_shared<Gate>())
    {
        model_->setSystemRoot(Gallery::systemRoot(Home::path()));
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
        for (const fs::path &location : removed_) {
            std::error_code ignored;
            fs::remove_all(location, ignored);
        }
    }

    // Places this scene made that no other scene should find in the shared home.
    void removeWhenDone(std::vector<fs::path> locations) { removed_ = std::move(locations); }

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
    std::vector<fs::path> removed_;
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

GALLERY_SCENE(spacemap_applications, 1100, 1000)
{
    const fs::path applications = env.home / "Applications";
    const std::vector<fs::path> bundles = fillApplications(applications);
    // The icons are read on a worker the first time a tile wants them; asked for here, they are
    // in before the first picture.
    for (const fs::path &bundle : bundles)
        AppIconCache::find(bundle);
    Gallery::waitUntil([&] {
        return std::all_of(bundles.begin(), bundles.end(),
                           [](const fs::path &bundle) { return !AppIconCache::find(bundle).isNull(); });
    });
    auto *scene = new SpaceMapScene;
    scene->removeWhenDone({applications});
    scene->showPage();
    Gallery::waitUntil([&] { return scene->model().mapProgress().empty(); }, 20000);
    for (const fs::path &folder : {env.home, applications}) {
        MapNode node;
        node.name = folder.filename().native();
        node.url = folder;
        node.isDirectory = true;
        scene->page().open(node);
        Gallery::waitUntil([&] { return scene->model().mapProgress().empty(); }, 20000);
    }
    // The folders' own listings come with their sizes; their tiles show what they hold.
    Gallery::waitUntil(
        [&] {
            const auto &map = scene->model().map();
            return map.contains((applications / "Creative").native()) &&
                   map.contains((applications / "Games").native());
        },
        20000);
    Gallery::waitUntil([] { return false; }, 100);
    return scene;
}

// The home after a move to the Trash failed: there is no Trash (the data folder variable names
// the home itself), so the page says why above the measuring banner and Downloads stays listed.
GALLERY_SCENE(spacemap_trash_failed, 1100, 1000)
{
    fillHome(env.home);
    auto *scene = new SpaceMapScene;
    scene->showPage();
    Gallery::waitUntil([&] { return scene->model().mapProgress().empty(); }, 20000);
    MapNode home;
    home.name = env.home.filename().native();
    home.url = env.home;
    home.isDirectory = true;
    scene->page().open(home);
    Gallery::waitUntil([&] { return scene->model().mapProgress().empty(); }, 20000);
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> saved = dataHome ? std::optional<std::string>(dataHome) : std::nullopt;
    setenv("XDG_DATA_HOME", env.home.c_str(), 1);
    scene->model().moveMapEntryToTrash(env.home / "Downloads");
    Gallery::waitUntil([&] { return scene->model().mapTrashFailure().has_value(); }, 20000);
    if (saved)
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // The listings were emptied when the move was over: the level is listed and measured again
    // (a page on screen asks for that itself).
    scene->model().loadMap(std::nullopt);
    scene->model().loadMap(env.home);
    Gallery::waitUntil([&] { return scene->model().mapProgress().empty(); }, 20000);
    Gallery::waitUntil([] { return false; }, 100);
    return scene;
}
