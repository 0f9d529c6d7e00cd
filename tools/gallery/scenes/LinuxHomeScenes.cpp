// The Overview, two category pages and the Space Map's top level after a real scan of a
// developer's Linux home: caches in ~/.cache and ~/.config, an Android SDK in ~/Android/Sdk,
// application caches and thumbnails, and a made-up system root with /opt, /var, Homebrew's Linux
// prefix and /usr/local. System Junk once more with $XDG_CACHE_HOME moved to a folder of the
// home, whose app caches are for the user to review. Each scene has a home, a root and a model
// of its own, and removes them when it goes, so no other scene sees them.

#include "app/AppModel.h"
#include "core/scan/Size.h"
#include "platform/Home.h"
#include "tools/gallery/Gallery.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/overview/OverviewView.h"
#include "ui/spacemap/SpaceMapView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MB = 1'000'000;

// Applications' own caches in `caches`: one big one, several small ones, and the thumbnails.
void fillAppCaches(const fs::path &caches)
{
    Gallery::writeFile(caches / "google-chrome/Default/Cache/Cache_Data/data_3", 64 * MB);
    Gallery::writeFile(caches / "mozilla/firefox/abcd.default/cache2/entries/0F1E", 3 * MB);
    Gallery::writeFile(caches / "fontconfig/cache-9", 2 * MB);
    Gallery::writeFile(caches / "mesa_shader_cache/index", 3 * MB);
    Gallery::writeFile(caches / "gstreamer-1.0/registry.x86_64.bin", 1 * MB);
    Gallery::writeFile(caches / "thumbnails/large/4f2a.png", 6 * MB);
}

void fillLinuxHome(const fs::path &home, const fs::path &caches)
{
    // Developer caches where Linux tools keep them.
    Gallery::writeFile(home / ".cache/yarn/v6/npm-react-18.2.0.tgz", 42 * MB);
    Gallery::writeFile(home / ".cache/go-build/3f/3f9a-d", 18 * MB);
    Gallery::writeFile(home / ".cache/pip/http/wheels/numpy.whl", 12 * MB);
    Gallery::writeFile(home / ".cache/JetBrains/IntelliJIdea2024.1/caches/content.dat", 25 * MB);
    Gallery::writeFile(home / ".cache/ms-playwright/chromium-1091/chrome", 30 * MB);
    Gallery::writeFile(home / ".config/Code/CachedData/8b3775030ed1/chrome.js", 9 * MB);
    Gallery::writeFile(home / ".config/Code/Cache/Cache_Data/data_1", 4 * MB);
    Gallery::writeFile(home / ".config/Code/User/settings.json", 2'000);
    // An Android SDK.
    Gallery::writeFile(home / "Android/Sdk/ndk/25.2.9519653/toolchains/llvm", 8 * MB);
    Gallery::writeFile(home / "Android/Sdk/ndk/26.1.10909125/toolchains/llvm", 10 * MB);
    Gallery::writeFile(home / "Android/Sdk/system-images/android-34/google_apis/x86_64/system.img", 20 * MB);
    fillAppCaches(caches);
    // The rest of a home.
    Gallery::writeFile(home / "Projects/shop/package.json", 200);
    Gallery::writeFile(home / "Projects/shop/node_modules/react-dom/index.js", 36 * MB);
    Gallery::writeFile(home / "Downloads/debian-12.5.0-amd64-netinst.iso", 28 * MB);
    Gallery::writeFile(home / "Documents/thesis.pdf", 3 * MB);
}

// The system-wide places of the top level, with sizes of their own: far more than the home's,
// as on a real machine, without writing gigabytes.
const std::map<std::string, std::int64_t> systemPlaces{
    {"opt", 3'100'000'000},
    {"var", 7'800'000'000},
    {"home/linuxbrew/.linuxbrew", 2'200'000'000},
    {"usr/local", 1'200'000'000},
};

// A scene with a model over a Linux home of its own. HOME and the base folders point at it for
// the scene's life, then go back. The caches folder is `caches` inside it.
class LinuxHomeScene : public QWidget {
public:
    explicit LinuxHomeScene(const GalleryEnv &env, const fs::path &caches = ".cache")
        : home_(env.home.parent_path() / "sam")
        , root_(env.home.parent_path() / "system")
    {
        for (const char *name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char *value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_CACHE_HOME", (home_ / caches).c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        fillLinuxHome(home_, home_ / caches);
        for (const auto &[place, size] : systemPlaces)
            fs::create_directories(root_ / place);

        model_ = std::make_unique<AppModel>();
        model_->setSystemRoot(root_);
        model_->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        model_->setSizeWalker([root = root_](const fs::path &location) {
            for (const auto &[place, size] : systemPlaces) {
                if (location == root / place)
                    return Scanner::SizeBreakdown{size, {}};
            }
            return Scanner::sizeBreakdown(location);
        });
        model_->scan();
        Gallery::waitUntil(
            [&] {
                return model_->hasScanned() && model_->scanning().empty() && model_->macInfo() &&
                       model_->map().contains("") && model_->mapProgress().empty();
            },
            30000);
    }
    ~LinuxHomeScene() override
    {
        // The page reads the model to the end: it goes before the model does.
        delete page_;
        Gallery::waitUntil([&] { return model_->mapProgress().empty() && model_->scanning().empty(); });
        model_.reset();
        std::error_code ignored;
        fs::remove_all(home_, ignored);
        fs::remove_all(root_, ignored);
        for (const auto &[name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    AppModel &model() { return *model_; }

    template <typename Page>
    Page *show(Page *page)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        page_ = page;
        return page;
    }

private:
    fs::path home_;
    fs::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    std::unique_ptr<AppModel> model_;
    QWidget *page_ = nullptr;
};

} // namespace

GALLERY_SCENE(linux_home_overview, 1000, 1100)
{
    auto *scene = new LinuxHomeScene(env);
    scene->show(new OverviewView(
        scene->model(), [](Category) {}, [](Category, const std::string &) {}, [] {}));
    return scene;
}

GALLERY_SCENE(linux_home_caches, 1000, 900)
{
    auto *scene = new LinuxHomeScene(env);
    scene->show(new CategoryView(scene->model(), Category::caches))->flush();
    return scene;
}

GALLERY_SCENE(linux_home_system_junk, 1000, 760)
{
    auto *scene = new LinuxHomeScene(env);
    scene->show(new CategoryView(scene->model(), Category::systemJunk))->flush();
    return scene;
}

GALLERY_SCENE(linux_home_spacemap_top, 1100, 1000)
{
    auto *scene = new LinuxHomeScene(env);
    scene->show(new SpaceMapView(scene->model()));
    Gallery::waitUntil([] { return false; }, 100);
    return scene;
}

// $XDG_CACHE_HOME moved to ~/scratch: its app caches are Review, and "Other app caches" names each
// folder it would delete (shown open).
GALLERY_SCENE(linux_home_system_junk_moved_caches, 1000, 900)
{
    auto *scene = new LinuxHomeScene(env, "scratch");
    auto *page = scene->show(new CategoryView(scene->model(), Category::systemJunk));
    scene->setAttribute(Qt::WA_DontShowOnScreen);
    scene->resize(1000, 900);
    scene->QWidget::show();
    page->flush();
    const ItemRowRects pool = page->revealItem("appcache:other");
    QWidget *viewport = page->list()->viewport();
    const QPoint at = pool.detailsButton.center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    page->list()->scrollToTop();
    page->flush();
    return scene;
}
