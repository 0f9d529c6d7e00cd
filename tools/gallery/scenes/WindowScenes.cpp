// The whole window: the overview, a category page and Settings after a scan, the window while
// a scan runs, the confirmation and welcome sheets over it, and the smallest window. Every
// scene has a model of its own, so what other scenes scan or clean never shows here.

#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Gate.h"
#include "tools/gallery/PopupOverlay.h"
#include "tools/gallery/SampleItem.h"
#include "ui/sheet/SheetHost.h"
#include "ui/sheets/FolderAccessSheet.h"
#include "ui/spacemap/TrashSheet.h"
#include "ui/window/ContentView.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// What a developer's home folder typically gives, per category.
std::vector<CleanupItem> sample(Category category)
{
    using C = Category;
    using S = Safety;
    switch (category) {
    case C::caches:
        return {Gallery::sampleItem("cache:gradle", C::caches, "Gradle caches", S::safe, 6'200'000'000),
                Gallery::sampleItem("cache:npm", C::caches, "npm cache", S::safe, 3'100'000'000),
                Gallery::sampleItem("cache:pip", C::caches, "pip cache", S::safe, 850'000'000),
                Gallery::sampleItem("cache:cargo", C::caches, "Cargo registry", S::caution, 2'300'000'000)};
    case C::projects:
        return {Gallery::sampleItem("project:web", C::projects, "website/node_modules", S::safe, 2'400'000'000, true),
                Gallery::sampleItem("project:api", C::projects, "api/target", S::safe, 1'100'000'000, true)};
    case C::simulators:
        return {Gallery::sampleItem("android:ndk", C::simulators, "Android NDK 25.1", S::caution, 3'900'000'000)};
    case C::systemJunk:
        return {Gallery::sampleItem("trash", C::systemJunk, "Trash", S::safe, 900'000'000),
                Gallery::sampleItem("logs", C::systemJunk, "Old logs", S::safe, 120'000'000)};
    case C::apps:
        return {Gallery::sampleItem("app:editor", C::apps, "Old Editor", S::review, 1'300'000'000, true)};
    case C::duplicates:
        return {Gallery::sampleItem("dup:mov", C::duplicates, "IMG_2041.mov", S::review, 2'200'000'000)};
    case C::largeFiles:
        return {Gallery::sampleItem("large:iso", C::largeFiles, "ubuntu-24.04-desktop-amd64.iso", S::review,
                                    6'100'000'000)};
    default:
        return {};
    }
}

// A window on a model of its own, scanned with the sample. Categories in `held` stay scanning
// until the scene goes away.
class WindowScene : public QWidget {
public:
    explicit WindowScene(GalleryEnv &env, std::optional<Category> route, std::set<Category> held = {},
                         bool welcome = false)
        : model_(std::make_unique<AppModel>())
        , gate_(std::make_shared<Gate>())
    {
        model_->setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
        model_->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        model_->setCategoryScanner([gate = gate_, held](Category category) {
            if (held.count(category))
                gate->wait();
            return sample(category);
        });
        model_->scan();
        Gallery::waitUntil([&] { return model_->scanning().size() == held.size(); });
        model_->setRoute(route);

        // The welcome is due only for the scene that shows it; the setting is put back after.
        const auto seen = Preferences::d().value(Preferences::Key::welcomeSeen);
        if (welcome)
            Preferences::d().remove(Preferences::Key::welcomeSeen);
        else
            Preferences::set(Preferences::Key::welcomeSeen, true);
        window_ = new MainWindow(*model_, env.updates, this);
        window_->setWindowFlags(Qt::Widget);
        if (seen)
            Preferences::d().setValue(Preferences::Key::welcomeSeen, *seen);
        else
            Preferences::d().remove(Preferences::Key::welcomeSeen);

        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(window_);
    }
    ~WindowScene() override
    {
        delete window_;
        gate_->release();
        Gallery::waitUntil([&] { return model_->scanning().empty(); });
    }

    MainWindow &window() { return *window_; }
    AppModel &model() { return *model_; }

    // Runs `step` once the scene is shown and laid out, as a person acts on a window on screen
    // (a sheet opened before sizes its panel for a window that is not there yet).
    void whenShown(std::function<void()> step) { steps_.push_back(std::move(step)); }

    // Once shown, gives the widget named `name` the focus as Tab would, so it draws its ring.
    void focusFromKeyboard(const QString &name)
    {
        whenShown([this, name] {
            QWidget *target = window_->findChild<QWidget *>(name);
            if (!target)
                return;
            // The window's keyboard mark first: activating the window hands out a first focus.
            setAttribute(Qt::WA_KeyboardFocusChange);
            QApplication::setActiveWindow(this);
            // As Tab arrives at it, also when a sheet gave it the focus on opening.
            target->clearFocus();
            target->setFocus(Qt::TabFocusReason);
        });
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            for (const auto &step : std::exchange(steps_, {}))
                step();
        });
    }

private:
    std::vector<std::function<void()>> steps_;
    std::unique_ptr<AppModel> model_;
    std::shared_ptr<Gate> gate_;
    MainWindow *window_ = nullptr;
};

} // namespace

GALLERY_SCENE(window_overview, 1180, 760)
{
    return new WindowScene(env, Category::overview);
}

GALLERY_SCENE(window_category, 1180, 760)
{
    return new WindowScene(env, Category::caches);
}

GALLERY_SCENE(window_settings, 1180, 760)
{
    return new WindowScene(env, Category::settings);
}

GALLERY_SCENE(window_scanning, 1180, 760)
{
    return new WindowScene(env, Category::projects, {Category::projects, Category::apps, Category::largeFiles});
}

GALLERY_SCENE(window_confirm, 1180, 760)
{
    auto *scene = new WindowScene(env, Category::caches);
    scene->whenShown([scene] { scene->window().content()->presentConfirmation(); });
    return scene;
}

namespace {

// The developer caches page with the focus brought by the keyboard to the widget named `name`.
WindowScene *keyboardFocused(GalleryEnv &env, const QString &name)
{
    auto *scene = new WindowScene(env, Category::caches);
    scene->focusFromKeyboard(name);
    return scene;
}

} // namespace

// Focus rings, as Tab shows them: the sidebar's on the shown page's row, the category list's
// on its current row, the select-all button's around its text.
GALLERY_SCENE(window_focus_sidebar, 1180, 760)
{
    return keyboardFocused(env, QStringLiteral("sidebar"));
}

GALLERY_SCENE(window_focus_list, 1180, 760)
{
    return keyboardFocused(env, QStringLiteral("category.list"));
}

GALLERY_SCENE(window_focus_select_all, 1180, 760)
{
    return keyboardFocused(env, QStringLiteral("selectionBar.selectAll"));
}

// The page of a row of the overview opened by Return: it has the focus, its first item ringed.
GALLERY_SCENE(window_focus_opened_from_overview, 1180, 760)
{
    auto *scene = new WindowScene(env, Category::overview);
    scene->focusFromKeyboard(QStringLiteral("overview.legend.projects"));
    scene->whenShown([] {
        QWidget *row = QApplication::focusWidget();
        if (!row)
            return;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(row, &key);
        }
    });
    return scene;
}

// The overview shown by the keyboard in place of the page that had the focus ("View Overview"
// after a clean): it has the focus past Smart Clean, ringed.
GALLERY_SCENE(window_focus_overview_entered, 1180, 760)
{
    auto *scene = new WindowScene(env, Category::caches);
    scene->focusFromKeyboard(QStringLiteral("category.list"));
    scene->whenShown([scene] {
        if (QWidget *list = QApplication::focusWidget()) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(list, &key);
            }
        }
        scene->model().setRoute(Category::overview);
    });
    return scene;
}

// The File menu open from the menu bar.
GALLERY_SCENE(window_menu_open, 1180, 760)
{
    auto *scene = new WindowScene(env, Category::overview);
    scene->whenShown([scene] {
        QMenuBar *bar = scene->window().menuBar();
        bar->setActiveAction(bar->actions().front());
    });
    new PopupOverlay(scene);
    return scene;
}

namespace {

// The rings of the stops whose fill would hide a ring along their edge, and of the controls
// a ring used to follow after a click, as Tab shows them: at the default and the smallest
// window size.
struct RingScene {
    const char *name;
    std::optional<Category> route;
    const char *control;
    std::function<void(WindowScene &)> before; // opens what holds the control
    const char *settingsTab = nullptr;
};

[[maybe_unused]] const bool ringScenes = [] {
    const auto present = [](std::function<Sheet *()> make) {
        return [make](WindowScene &scene) {
            scene.whenShown([&scene, make] { scene.window().sheetHost()->present(make()); });
        };
    };
    const RingScene rings[] = {
        {"switch_on", Category::settings, "settings.preselectSafe", {}},
        {"labeled_switch", Category::spaceMap, "spaceMap.hidden", {}},
        {"drop_down", Category::settings, "settings.largeFileMB", {}, "Cleaning"},
        {"smart_clean", Category::overview, "overview.smartClean", {}},
        {"insight", Category::overview, "overview.insight.0", {}},
        {"hog_row", Category::overview, "overview.hog.0", {}},
        {"legend_row", Category::overview, "overview.legend.caches", {}},
        {"rescan", Category::overview, "toolbar.rescan", {}},
        {"clean", Category::overview, "cleanBar.clean", {}},
        {"folder_access_ok", Category::overview, "folderAccess.ok", present([] {
             return new FolderAccessSheet(FolderAccess::Permission::filesAndFolders, Access::Topic::blockedFolder);
         })},
        {"move_to_trash", Category::spaceMap, "spaceMap.trash.confirm", present([] {
             MapNode node;
             node.name = "old-builds";
             node.url = std::filesystem::path("/home/alex/old-builds");
             node.isDirectory = true;
             return new TrashSheet(node);
         })},
    };
    for (const RingScene &ring : rings) {
        for (const auto &[suffix, size] :
             {std::pair{"normal", QSize(1180, 760)}, std::pair{"narrow", QSize(960, 560)}}) {
            Gallery::Scene scene{std::string("window_ring_") + ring.name + "_" + suffix, size, [ring](GalleryEnv &env) {
                                     Preferences::set(Preferences::Key::settingsTab,
                                                      std::string(ring.settingsTab ? ring.settingsTab : "General"));
                                     auto *window = new WindowScene(env, ring.route);
                                     if (ring.before)
                                         ring.before(*window);
                                     window->focusFromKeyboard(QString::fromLatin1(ring.control));
                                     return window;
                                 }};
            scene.pixelRatios = {1};
            Gallery::add(std::move(scene));
        }
    }
    return true;
}();

} // namespace

GALLERY_SCENE(window_welcome, 1180, 760)
{
    return new WindowScene(env, std::nullopt, {}, true);
}

GALLERY_SCENE(window_smallest, 960, 560)
{
    return new WindowScene(env, Category::largeFiles);
}
