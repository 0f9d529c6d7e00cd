// The Overview page before the first scan, while a scan runs and after a clean, each wide and
// narrow. Every scene has its own model, so what other scenes scan or clean never shows here.

#include "app/AppModel.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Gate.h"
#include "tools/gallery/SampleItem.h"
#include "ui/pages/overview/OverviewView.h"

#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// What a developer's home folder typically gives, per category.
std::vector<CleanupItem> sample(Category category)
{
    using C = Category;
    using S = Safety;
    switch (category) {
    case C::caches:
        return {Gallery::sampleItem("cache:deriveddata", C::caches, "Xcode DerivedData", S::safe, 18'400'000'000),
                Gallery::sampleItem("cache:npm", C::caches, "npm cache", S::safe, 3'100'000'000),
                Gallery::sampleItem("cache:gradle", C::caches, "Gradle caches", S::caution, 6'200'000'000)};
    case C::projects:
        return {Gallery::sampleItem("project:web", C::projects, "website/node_modules", S::safe, 2'400'000'000, true),
                Gallery::sampleItem("project:api", C::projects, "api/target", S::safe, 1'100'000'000, true)};
    case C::simulators:
        return {Gallery::sampleItem("runtime:ios16", C::simulators, "iOS 16.4 runtime", S::caution, 7'900'000'000,
                                    false, "An older runtime; Xcode can download it again.")};
    case C::systemJunk:
        return {Gallery::sampleItem("trash", C::systemJunk, "Trash", S::safe, 900'000'000)};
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

// A page with a model of its own. Categories listed in `held` stay scanning until the scene
// goes away (then they finish, so the model's workers end).
class OverviewScene : public QWidget {
public:
    explicit OverviewScene(std::set<Category> held = {})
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
    }
    ~OverviewScene() override
    {
        gate_->release();
        // The page reads the model to the end: it goes before the model does.
        delete page_;
        Gallery::waitUntil([&] { return model_->scanning().empty(); });
    }

    AppModel &model() { return *model_; }

    void showPage()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        page_ = new OverviewView(
            *model_, [](Category) {}, [](Category, const std::string &) {}, [] {});
        layout->addWidget(page_);
    }

private:
    std::unique_ptr<AppModel> model_;
    std::shared_ptr<Gate> gate_;
    OverviewView *page_ = nullptr;
};

QWidget *beforeFirstScan()
{
    auto *scene = new OverviewScene;
    scene->showPage();
    return scene;
}

QWidget *duringScan(GalleryEnv &env)
{
    auto *scene = new OverviewScene(
        {Category::simulators, Category::apps, Category::icloud, Category::duplicates, Category::largeFiles});
    // One watched folder that cannot be listed, so the access banner shows too.
    std::ofstream(env.home / "Desktop") << "not a folder";
    scene->model().scan();
    Gallery::waitUntil([&] {
        return scene->model().scanning().size() == 5 && scene->model().macInfo() && !scene->model().access().empty();
    });
    std::filesystem::remove(env.home / "Desktop");
    scene->showPage();
    return scene;
}

QWidget *afterClean()
{
    auto *scene = new OverviewScene;
    AppModel &model = scene->model();
    model.setCleanRunner([](const std::vector<CleanupItem> &items, bool, const Cleaner::Progress &) {
        CleanResult result;
        for (const CleanupItem &item : items) {
            result.cleaned.push_back(item.id);
            result.cleanedItems.push_back({item.title, item.size});
            result.expectedSize += item.size;
        }
        result.trashed = {"/nonexistent/Trash/files/Old Editor"};
        result.trashedSize = 900'000'000;
        result.freeBefore = 60'000'000'000;
        result.freeAfter = 84'900'000'000;
        return result;
    });
    model.scan();
    Gallery::waitUntil([&] { return model.hasScanned() && model.macInfo(); });
    model.selectSmartClean();
    model.clean(false);
    Gallery::waitUntil([&] { return model.lastResult().has_value(); });
    scene->showPage();
    return scene;
}

} // namespace

GALLERY_SCENE(overview_before_scan_wide, 1000, 1100)
{
    return beforeFirstScan();
}

GALLERY_SCENE(overview_before_scan_narrow, 680, 1200)
{
    return beforeFirstScan();
}

GALLERY_SCENE(overview_scanning_wide, 1000, 1500)
{
    return duringScan(env);
}

GALLERY_SCENE(overview_scanning_narrow, 680, 1700)
{
    return duringScan(env);
}

GALLERY_SCENE(overview_after_clean_wide, 1000, 1500)
{
    return afterClean();
}

GALLERY_SCENE(overview_after_clean_narrow, 680, 1700)
{
    return afterClean();
}
