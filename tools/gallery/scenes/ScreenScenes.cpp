// The whole window, as a user sees it, at the default size (1180x760) and at the smallest one
// (960x560): the welcome, the Overview before, during and after a scan and after a clean,
// every category page, the three pages of the confirmation sheet, the Space Map measuring, done
// and inside the home folder, every Settings tab, and where the keyboard's focus lands after a
// clean ("View Overview", a category emptied) and after a sheet opened from the sidebar. Names
// start with "screen_", so `scripts/screenshots.sh screen_` renders just these.
//
// Every scene has a model of its own, filled by a fake scan of a typical developer's finds
// (paths inside the gallery's temporary home) and, for the Space Map, a fake size walk over
// folders made in that home. Cleans run a fake cleaner: nothing is removed anywhere.

#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Gate.h"
#include "ui/logic/settings/SettingsTab.h"
#include "ui/pages/overview/HogRow.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/window/CleanBar.h"
#include "ui/window/ContentView.h"
#include "ui/window/MainWindow.h"
#include "ui/window/Sidebar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr QSize normalSize(1180, 760);
constexpr QSize narrowSize(960, 560);

struct Finds {
    fs::path home;

    CleanupItem item(std::string id, Category category, std::string title, const fs::path &relative, Safety safety,
                     std::int64_t size, std::string explanation, bool trash = false) const
    {
        CleanupItem made;
        made.id = std::move(id);
        made.category = category;
        made.title = std::move(title);
        made.path = "~/" + relative.generic_string();
        made.safety = safety;
        made.size = size;
        made.explanation = std::move(explanation);
        made.action = trash ? CleanAction::trash({home / relative}) : CleanAction::remove({home / relative});
        return made;
    }

    static Date daysAgo(int days) { return std::chrono::system_clock::now() - std::chrono::hours(24) * days; }

    // What a developer's home typically gives, per category.
    std::vector<CleanupItem> of(Category category) const
    {
        using C = Category;
        using S = Safety;
        std::vector<CleanupItem> found;
        switch (category) {
        case C::caches:
            found = {item("cache:npm", C::caches, "npm cache", ".npm/_cacache", S::safe, 3'140'000'000,
                          "Downloaded package tarballs and logs. npm re-downloads on demand."),
                     item("cache:gradle", C::caches, "Gradle caches", ".gradle/caches", S::safe, 6'210'000'000,
                          "Downloaded dependencies and build caches. Gradle fetches them again when needed."),
                     item("cache:pip", C::caches, "pip cache", ".cache/pip", S::safe, 812'000'000,
                          "Wheels and downloads pip keeps to install faster next time."),
                     item("cache:cargo", C::caches, "Cargo registry", ".cargo/registry", S::caution, 2'470'000'000,
                          "Crate sources; offline builds need them until they are fetched again.")};
            break;
        case C::projects:
            found = {item("project:shop", C::projects, "node_modules \u2014 shop", "Projects/shop/node_modules",
                          S::safe, 1'930'000'000, "Installed dependencies. npm install brings them back."),
                     item("project:api", C::projects, "target \u2014 api", "Projects/api/target", S::safe,
                          4'420'000'000, "Build output. Rebuilt by the next cargo build."),
                     item("project:site", C::projects, "node_modules \u2014 site", "Projects/site/node_modules",
                          S::safe, 611'000'000, "Installed dependencies. npm install brings them back.")};
            found[0].isStale = found[1].isStale = true;
            found[0].lastUsed = daysAgo(140);
            found[1].lastUsed = daysAgo(75);
            found[2].lastUsed = daysAgo(3);
            break;
        case C::simulators:
            found = {item("android:system-images", C::simulators, "Android system images", "Android/Sdk/system-images",
                          S::caution, 7'900'000'000, "Emulator images; the SDK manager downloads them again.")};
            break;
        case C::systemJunk:
            found = {item("trash", C::systemJunk, "Trash", ".local/share/Trash", S::review, 912'000'000,
                          "Files you deleted earlier. They are gone for good once removed here."),
                     item("appcache:browser", C::systemJunk, "Browser cache", ".cache/chromium", S::safe, 1'240'000'000,
                          "Web pages and images the browser keeps; it fetches them again.")};
            break;
        case C::apps:
            found = {item("app:editor", C::apps, "Old Editor", "Applications/Old Editor.app", S::review, 1'310'000'000,
                          "Not opened in 90+ days.", true)};
            found[0].isStale = true;
            break;
        case C::icloud:
            break;
        case C::duplicates:
            found = {item("dup:video", C::duplicates, "IMG_2041.mov \u00d72", "Downloads/IMG_2041.mov", S::review,
                          2'200'000'000, "2 identical copies. Keeps the oldest one, moves 1 to the Trash.", true),
                     item("dup:pdf", C::duplicates, "contract.pdf \u00d73", "Documents/Old/contract.pdf", S::review,
                          12'400'000, "3 identical copies. Keeps the oldest one, moves 2 to the Trash.", true)};
            found[0].details = {"~/Movies/IMG_2041.mov"};
            found[1].details = {"~/Documents/contract.pdf", "~/Desktop/contract copy.pdf"};
            break;
        case C::largeFiles:
            found = {item("file:iso", C::largeFiles, "debian-12.5.0-amd64-DVD-1.iso",
                          "Downloads/debian-12.5.0-amd64-DVD-1.iso", S::review, 3'910'000'000,
                          "Large file. Move it to an external drive or the cloud if you still need it.", true),
                     item("old-downloads", C::largeFiles, "Downloads not opened in 3+ months", "Downloads", S::review,
                          418'000'000, "23 files you downloaded and never went back to.", true)};
            found[0].isStale = true;
            found[0].lastUsed = daysAgo(210);
            found[1].details = {"invoice-2023.pdf", "setup.exe", "photos.zip", "slides.key", "+ 19 more"};
            break;
        default:
            break;
        }
        return found;
    }
};

// Folders for the Space Map, and a walk that gives each entry a size from its name, so the
// map looks the same on every machine.
void makeSpaceMapHome(const fs::path &home)
{
    for (const char *folder : {"Projects/shop", "Projects/api", "Projects/site", "Documents/Old", "Downloads",
                               "Pictures/2023", "Music", "Videos", ".cache/pip", ".npm/_cacache", ".local/share"})
        fs::create_directories(home / folder);
}

std::int64_t sizeFromName(const std::string &name)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : name)
        hash = (hash ^ c) * 1099511628211ull;
    // 5 MB to about 30 GB, spread over orders of magnitude.
    const int magnitude = int(hash % 5);
    std::int64_t size = 5'000'000;
    for (int i = 0; i < magnitude; ++i)
        size *= 5;
    return size + std::int64_t(hash % 977) * 1'000'000;
}

Scanner::SizeBreakdown fakeWalk(const fs::path &folder)
{
    Scanner::SizeBreakdown walked;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) {
        walked.total = sizeFromName(folder.filename().native());
        return walked;
    }
    for (const auto &entry : fs::directory_iterator(folder, error)) {
        const std::int64_t size = sizeFromName(entry.path().filename().native());
        walked.children[entry.path().filename().native()] = size;
        walked.total += size;
    }
    if (walked.children.empty())
        walked.total = sizeFromName(folder.filename().native());
    return walked;
}

// One window with a model of its own. Scans answer with the sample finds; categories in
// `held` and the Space Map's walks (while `holdMap`) wait until the scene goes away.
class WindowScene : public QWidget {
public:
    struct Options {
        std::set<Category> held;
        bool holdMap = false;
    };

    WindowScene(GalleryEnv &env, QSize size, Options options)
        : gate_(std::make_shared<Gate>())
        , updates_(env.updates)
    {
        // No size cache left by an earlier scene: measuring shows as measuring.
        std::error_code ignored;
        fs::remove_all(env.home / ".cache" / "app.sorvane.Sorvane", ignored);
        makeSpaceMapHome(env.home);

        model_ = std::make_unique<AppModel>();
        model_->setSystemRoot(Gallery::systemRoot(env.home));
        model_->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        model_->setCategoryScanner([gate = gate_, held = options.held, finds = Finds{env.home}](Category category) {
            if (held.contains(category))
                gate->wait();
            return finds.of(category);
        });
        model_->setSizeWalker([gate = gate_, hold = options.holdMap](const fs::path &folder) {
            if (hold)
                gate->wait();
            return fakeWalk(folder);
        });
        setAttribute(Qt::WA_DontShowOnScreen);
        resize(size);
    }

    ~WindowScene() override
    {
        gate_->release();
        // The window reads the model to the end: it goes first, then the model's work ends.
        delete window_;
        Gallery::waitUntil([&] { return model_->scanning().empty() && !model_->isCleaning(); }, 10'000);
        Gallery::waitUntil([&] { return model_->mapProgress().empty(); }, 10'000);
    }

    AppModel &model() { return *model_; }
    MainWindow &window() { return *window_; }
    // Opened when the scene goes; background work of the scene's own may wait at it too.
    std::shared_ptr<Gate> gate() const { return gate_; }

    // Builds the window (the welcome shows when it is due) and lays it out at the scene's size.
    void open()
    {
        window_ = new MainWindow(*model_, updates_);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(window_);
        show();
        settle();
    }

    void scan()
    {
        model_->scan();
        Gallery::waitUntil([&] { return model_->hasScanned() && model_->macInfo() && !model_->access().empty(); });
        settle();
    }

    void settle()
    {
        // Pages rebuild at most once a frame: give them a few.
        for (int i = 0; i < 5; ++i)
            Gallery::waitUntil([] { return false; }, 20);
    }

private:
    std::shared_ptr<Gate> gate_;
    UpdateManager &updates_;
    std::unique_ptr<AppModel> model_;
    MainWindow *window_ = nullptr;
};

void seenWelcome(bool seen)
{
    Preferences::set(Preferences::Key::welcomeSeen, seen);
    Preferences::set(Preferences::Key::scanOnLaunch, false);
}

// A fake clean: every item is cleaned, the trashed ones are reported in the Trash, one fails.
CleanResult fakeClean(const std::vector<CleanupItem> &items, const Cleaner::Progress &progress)
{
    CleanResult result;
    int done = 0;
    for (const CleanupItem &item : items) {
        progress(done++, item.title);
        result.expectedSize += item.size;
        if (item.id == "dup:pdf") {
            result.failures.push_back({item.title, "Permission denied."});
            continue;
        }
        result.cleaned.push_back(item.id);
        result.cleanedItems.push_back({item.title, item.size});
        if (item.action.kind == CleanAction::Kind::trash) {
            result.trashedSize += item.size;
            for (const fs::path &url : item.action.urls())
                result.trashed.push_back(url);
        }
    }
    result.freeBefore = 61'200'000'000;
    result.freeAfter = result.freeBefore + result.expectedSize - 40'000'000;
    return result;
}

using Build = std::function<QWidget *(GalleryEnv &, QSize)>;

// Registers `build` at both window sizes, rendered at 1x only (the 2x pictures of the pages
// are the pages' own scenes).
bool both(const std::string &name, Build build)
{
    for (const auto &[suffix, size] : {std::pair{"normal", normalSize}, std::pair{"narrow", narrowSize}}) {
        Gallery::Scene scene{"screen_" + name + "_" + suffix, size,
                             [build, size = size](GalleryEnv &env) { return build(env, size); }};
        scene.pixelRatios = {1};
        Gallery::add(std::move(scene));
    }
    return true;
}

QWidget *welcome(GalleryEnv &env, QSize size)
{
    seenWelcome(false);
    auto *scene = new WindowScene(env, size, {});
    scene->open();
    return scene;
}

QWidget *overviewBefore(GalleryEnv &env, QSize size)
{
    seenWelcome(true);
    auto *scene = new WindowScene(env, size, {});
    scene->open();
    return scene;
}

QWidget *overviewDuring(GalleryEnv &env, QSize size)
{
    seenWelcome(true);
    auto *scene = new WindowScene(
        env, size, {{Category::simulators, Category::apps, Category::duplicates, Category::largeFiles}, true});
    scene->open();
    scene->model().scan();
    Gallery::waitUntil([&] { return scene->model().scanning().size() == 4 && scene->model().macInfo(); });
    scene->settle();
    return scene;
}

QWidget *overviewAfter(GalleryEnv &env, QSize size)
{
    seenWelcome(true);
    auto *scene = new WindowScene(env, size, {});
    scene->open();
    scene->scan();
    return scene;
}

QWidget *overviewCleaned(GalleryEnv &env, QSize size)
{
    seenWelcome(true);
    auto *scene = new WindowScene(env, size, {});
    scene->model().setCleanRunner([](const std::vector<CleanupItem> &items, bool, const Cleaner::Progress &progress) {
        return fakeClean(items, progress);
    });
    scene->open();
    scene->scan();
    AppModel &model = scene->model();
    for (const char *id : {"dup:video", "dup:pdf", "file:iso"}) {
        for (const CleanupItem &item : model.items()) {
            if (item.id == id)
                model.toggle(item);
        }
    }
    model.clean(false);
    Gallery::waitUntil([&] { return model.lastResult().has_value() && !model.isCleaning(); }, 10'000);
    scene->settle();
    return scene;
}

Build categoryPage(Category category)
{
    return [category](GalleryEnv &env, QSize size) -> QWidget * {
        seenWelcome(true);
        auto *scene = new WindowScene(env, size, {});
        scene->open();
        scene->scan();
        // One review item picked by hand beside what the scan preselected.
        for (const CleanupItem &item : scene->model().items(category)) {
            if (item.safety == Safety::review && !scene->model().selection().contains(item.id)) {
                scene->model().toggle(item);
                break;
            }
        }
        scene->model().setRoute(category);
        scene->settle();
        return scene;
    };
}

// The Overview's "Biggest space hogs" row of Cargo's registry, pressed by Return: the caches page
// opens with that item (under Caution, below the Safe group) current and ringed.
QWidget *categoryFromHog(GalleryEnv &env, QSize size)
{
    auto *scene = static_cast<WindowScene *>(overviewAfter(env, size));
    for (HogRow *row : scene->window().findChildren<HogRow *>()) {
        if (row->text() != QStringLiteral("Cargo registry"))
            continue;
        scene->setAttribute(Qt::WA_KeyboardFocusChange);
        QApplication::setActiveWindow(scene);
        row->setFocus(Qt::TabFocusReason);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(row, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        break;
    }
    scene->settle();
    return scene;
}

enum class SheetPage { confirm, cleaning, done };

Build confirmSheet(SheetPage page)
{
    return [page](GalleryEnv &env, QSize size) -> QWidget * {
        seenWelcome(true);
        auto *scene = new WindowScene(env, size, {});
        scene->model().setCleanRunner([page, gate = scene->gate()](const std::vector<CleanupItem> &items, bool,
                                                                   const Cleaner::Progress &progress) {
            if (page == SheetPage::cleaning) {
                progress(2, items.size() > 2 ? items[2].title : std::string());
                gate->wait();
            }
            return fakeClean(items, progress);
        });
        scene->open();
        scene->scan();
        AppModel &model = scene->model();
        for (const CleanupItem &item : model.items()) {
            if (item.id == "dup:video" || item.id == "file:iso" || item.id == "dup:pdf")
                model.toggle(item);
        }
        scene->window().content()->presentConfirmation();
        scene->settle();
        if (page != SheetPage::confirm) {
            if (auto *cleanNow = scene->findChild<QAbstractButton *>(QStringLiteral("confirm.cleanNow")))
                cleanNow->click();
            if (page == SheetPage::cleaning)
                Gallery::waitUntil([&] { return model.cleanProgress().total > 0; });
            else
                Gallery::waitUntil([&] { return model.lastResult().has_value() && !model.isCleaning(); }, 10'000);
            scene->settle();
        }
        return scene;
    };
}

Build settingsTab(SettingsTab tab)
{
    return [tab](GalleryEnv &env, QSize size) -> QWidget * {
        seenWelcome(true);
        Preferences::set(Preferences::Key::settingsTab, settingsTabRawValue(tab).toStdString());
        Preferences::set(Preferences::Key::projectRoots, std::vector<std::string>{(env.home / "Projects").native()});
        Preferences::set(Preferences::Key::excludedPaths,
                         std::vector<std::string>{(env.home / "Documents/Taxes").native()});
        auto *scene = new WindowScene(env, size, {});
        scene->open();
        scene->scan();
        scene->model().setRoute(Category::settings);
        scene->settle();
        Preferences::set(Preferences::Key::projectRoots, std::vector<std::string>{});
        Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{});
        return scene;
    };
}

enum class MapState { measuring, done, inHome };

QWidget *spaceMap(GalleryEnv &env, QSize size, MapState state)
{
    seenWelcome(true);
    auto *scene = new WindowScene(env, size, {{}, state == MapState::measuring});
    scene->open();
    // As after a launch: the computer's facts are in, so the system data strip shows.
    scene->scan();
    AppModel &model = scene->model();
    model.setRoute(Category::spaceMap);
    const auto measured = [&] { return model.map().contains("") && model.mapProgress().empty(); };
    if (state != MapState::measuring)
        Gallery::waitUntil(measured);
    if (state == MapState::inHome) {
        auto *page = qobject_cast<SpaceMapView *>(scene->window().content()->page());
        for (const MapNode &node : model.map().at("")) {
            if (page && node.url && *node.url == env.home)
                page->open(node);
        }
        Gallery::waitUntil([&] { return model.map().contains(env.home.native()) && model.mapProgress().empty(); });
    }
    scene->settle();
    return scene;
}

// The home's rows driven from the keyboard: Tab to the list, then Down twice; the ring shows
// the current row.
QWidget *spaceMapByKeyboard(GalleryEnv &env, QSize size)
{
    auto *scene = static_cast<WindowScene *>(spaceMap(env, size, MapState::inHome));
    if (auto *list = scene->window().findChild<QAbstractItemView *>(QStringLiteral("spaceMap.list"))) {
        scene->setAttribute(Qt::WA_KeyboardFocusChange);
        QApplication::setActiveWindow(scene);
        list->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 2; ++i) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(list, &down);
        }
    }
    scene->settle();
    return scene;
}

// Inside the home folder with Back focused by the keyboard: its ring shows, and the folder's header
// stays in view above it.
QWidget *spaceMapBackByKeyboard(GalleryEnv &env, QSize size)
{
    auto *scene = static_cast<WindowScene *>(spaceMap(env, size, MapState::inHome));
    if (auto *back = scene->window().findChild<QWidget *>(QStringLiteral("spaceMap.back"))) {
        scene->setAttribute(Qt::WA_KeyboardFocusChange);
        QApplication::setActiveWindow(scene);
        back->setFocus(Qt::TabFocusReason);
    }
    scene->settle();
    return scene;
}

// A folder of three big files and three small ones, after End and Right by keyboard: the ring
// whole around the smaller items toggle at the foot of the page, the entries it opened in view
// under it. The folder is there only while the scene is.
QWidget *spaceMapByKeyboardAtTheEnd(GalleryEnv &env, QSize size)
{
    const fs::path folder = env.home / "Transfers";
    fs::create_directories(folder);
    // The walk sizes files by their names: these three come to a few GB each, those under 30 MB.
    for (const char *name : {"invoice.zip", "setup.deb", "notes.txt", "IMG_0035.jpg", "IMG_0086.jpg", "IMG_0303.jpg"})
        std::ofstream(folder / name).put('x');
    auto *scene = static_cast<WindowScene *>(spaceMap(env, size, MapState::inHome));
    QObject::connect(scene, &QObject::destroyed, [folder] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    AppModel &model = scene->model();
    auto *page = qobject_cast<SpaceMapView *>(scene->window().content()->page());
    if (!page || !model.map().contains(env.home.native()))
        return scene;
    for (const MapNode &node : model.map().at(env.home.native())) {
        if (node.url && *node.url == folder)
            page->open(node);
    }
    Gallery::waitUntil([&] { return model.map().contains(folder.native()) && model.mapProgress().empty(); });
    scene->settle();
    QAbstractItemView *list = page->findChild<QAbstractItemView *>(QStringLiteral("spaceMap.list"));
    scene->setAttribute(Qt::WA_KeyboardFocusChange);
    QApplication::setActiveWindow(scene);
    list->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Right}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
    }
    scene->settle();
    return scene;
}

// A key typed in the scene, to what has its focus, a moment after the last one (a press that
// comes at the very moment of a release counts as the key held down).
void type(WindowScene &scene, Qt::Key key)
{
    static std::uint64_t clock = 1'000'000;
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = &scene.window();
    for (const QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(kind, key, Qt::NoModifier);
        clock += 120;
        event.setTimestamp(clock);
        QApplication::sendEvent(target, &event);
    }
    scene.settle();
}

// Tab until the control named `name` has the focus.
void tabTo(WindowScene &scene, const QString &name)
{
    for (int i = 0; i < 40; ++i) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
            return;
        type(scene, Qt::Key_Tab);
    }
}

// The scene driven from the keyboard from now on, as a window whose focus Tab has moved.
void byKeyboard(WindowScene &scene)
{
    scene.setAttribute(Qt::WA_KeyboardFocusChange);
    QApplication::setActiveWindow(&scene);
}

// A clean begun from the keyboard on "Large & Old Files" (Return on its list presses Clean, Return
// in the confirmation "Clean now") that moved files to the Trash, then Tab to "View Overview" on
// the done page and Return: the Overview with the result card, the focus on its first control
// that removes nothing.
QWidget *overviewViewedByKeyboard(GalleryEnv &env, QSize size)
{
    seenWelcome(true);
    auto *scene = new WindowScene(env, size, {});
    AppModel &model = scene->model();
    model.setCleanRunner([](const std::vector<CleanupItem> &items, bool, const Cleaner::Progress &progress) {
        return fakeClean(items, progress);
    });
    scene->open();
    scene->scan();
    for (const CleanupItem &item : model.items()) {
        if (item.id == "dup:video" || item.id == "file:iso" || item.id == "dup:pdf")
            model.toggle(item);
    }
    model.setRoute(Category::largeFiles);
    scene->settle();
    byKeyboard(*scene);
    if (auto *list = scene->window().findChild<QWidget *>(QStringLiteral("category.list")))
        list->setFocus(Qt::TabFocusReason);
    type(*scene, Qt::Key_Return);
    type(*scene, Qt::Key_Return);
    Gallery::waitUntil([&] { return model.lastResult().has_value() && !model.isCleaning(); }, 10'000);
    scene->settle();
    tabTo(*scene, QStringLiteral("done.viewOverview"));
    type(*scene, Qt::Key_Return);
    return scene;
}

// "Large & Old Files" ticked whole and cleaned from the keyboard (Clean, Return, Return, and
// Return on Done): the page is empty, nothing on it ringed, and the sidebar has the focus.
QWidget *categoryEmptiedByKeyboard(GalleryEnv &env, QSize size)
{
    seenWelcome(true);
    auto *scene = new WindowScene(env, size, {});
    AppModel &model = scene->model();
    model.setCleanRunner([](const std::vector<CleanupItem> &items, bool, const Cleaner::Progress &progress) {
        return fakeClean(items, progress);
    });
    scene->open();
    scene->scan();
    model.setRoute(Category::largeFiles);
    for (const CleanupItem &item : model.items(Category::largeFiles)) {
        if (!model.selection().contains(item.id))
            model.toggle(item);
    }
    scene->settle();
    byKeyboard(*scene);
    scene->window().content()->cleanBar()->cleanButton()->setFocus(Qt::TabFocusReason);
    type(*scene, Qt::Key_Return);
    type(*scene, Qt::Key_Return);
    Gallery::waitUntil([&] { return model.lastResult().has_value() && !model.isCleaning(); }, 10'000);
    scene->settle();
    type(*scene, Qt::Key_Return);
    return scene;
}

// Return in the sidebar, which has the window's first focus, opens the confirmation (Clean is the
// window's default button); Tab to Cancel and Return close it: the sidebar has the focus back,
// ringed.
QWidget *sidebarAfterASheetClosedByKeyboard(GalleryEnv &env, QSize size)
{
    seenWelcome(true);
    auto *scene = new WindowScene(env, size, {});
    scene->open();
    scene->scan();
    byKeyboard(*scene);
    scene->window().content()->sidebar()->setFocus(Qt::OtherFocusReason);
    type(*scene, Qt::Key_Return);
    tabTo(*scene, QStringLiteral("confirm.cancel"));
    type(*scene, Qt::Key_Return);
    return scene;
}

[[maybe_unused]] const bool registered = [] {
    both("welcome", welcome);
    both("overview_before_scan", overviewBefore);
    both("overview_scanning", overviewDuring);
    both("overview_after_scan", overviewAfter);
    both("overview_after_clean", overviewCleaned);
    for (Category category : Categories::cleanable())
        both("category_" + std::string(rawValue(category)), categoryPage(category));
    both("category_from_hog_keyboard", categoryFromHog);
    both("confirm_confirm", confirmSheet(SheetPage::confirm));
    both("confirm_cleaning", confirmSheet(SheetPage::cleaning));
    both("confirm_done", confirmSheet(SheetPage::done));
    both("overview_viewed_by_keyboard", overviewViewedByKeyboard);
    both("category_emptied_by_keyboard", categoryEmptiedByKeyboard);
    both("sidebar_after_sheet_by_keyboard", sidebarAfterASheetClosedByKeyboard);
    both("spacemap_measuring", [](GalleryEnv &env, QSize size) { return spaceMap(env, size, MapState::measuring); });
    both("spacemap_done", [](GalleryEnv &env, QSize size) { return spaceMap(env, size, MapState::done); });
    both("spacemap_home", [](GalleryEnv &env, QSize size) { return spaceMap(env, size, MapState::inHome); });
    both("spacemap_home_keyboard", spaceMapByKeyboard);
    both("spacemap_keyboard_end", spaceMapByKeyboardAtTheEnd);
    both("spacemap_home_back_keyboard", spaceMapBackByKeyboard);
    for (SettingsTab tab : allSettingsTabs)
        both("settings_" + settingsTabRawValue(tab).toLower().toStdString(), settingsTab(tab));
    return true;
}();

} // namespace
