#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "tools/gallery/Gallery.h"
#include "ui/components/ResultCard.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/sheet/SheetHost.h"
#include "ui/sheets/ConfirmSheet.h"
#include "ui/sheets/confirm/CleaningPage.h"
#include "ui/style/Tokens.h"
#include "ui/window/MainWindow.h"

#include <QVBoxLayout>

namespace {

CleanupItem item(std::string id, std::string title, Category category, CleanAction action, std::int64_t size,
                 std::optional<std::string> blockingApp = std::nullopt)
{
    CleanupItem i;
    i.id = std::move(id);
    i.title = std::move(title);
    i.category = category;
    i.action = std::move(action);
    i.size = size;
    i.blockingApp = std::move(blockingApp);
    return i;
}

// A selection of every kind of removal, as after a scan of a developer's machine.
std::vector<CleanupItem> everyKind()
{
    return {
        item("cache:derived", "Xcode DerivedData", Category::caches, CleanAction::remove({"/h/a"}), 12'400'000'000),
        item("cache:gradle", "Gradle caches", Category::caches, CleanAction::remove({"/h/b"}), 3'300'000'000),
        item("cache:npm", "npm cache", Category::caches, CleanAction::remove({"/h/c"}), 2'100'000'000),
        item("cache:cargo", "Cargo registry", Category::caches, CleanAction::remove({"/h/d"}), 1'200'000'000),
        item("cache:pip", "pip cache", Category::caches, CleanAction::remove({"/h/e"}), 900'000'000),
        item("cache:yarn", "Yarn cache", Category::caches, CleanAction::remove({"/h/f"}), 700'000'000),
        item("cache:go", "Go build cache", Category::caches, CleanAction::remove({"/h/g"}), 600'000'000),
        item("large:iso", "debian-12.5.0-amd64-DVD-1.iso", Category::largeFiles, CleanAction::trash({"/h/iso"}),
             4'000'000'000),
        item("app:editor", "Editor", Category::apps,
             CleanAction::combo({CleanAction::trash({"/h/app"}), CleanAction::remove({"/h/cfg"})}), 800'000'000,
             "org.example.editor"),
        item("icloud:photos", "Photos export", Category::icloud, CleanAction::evict({"/h/photos"}), 1'500'000'000),
        item("cmd:docker-prune", "Docker build cache", Category::systemJunk,
             CleanAction::command("/usr/bin/docker", {"system", "prune", "-f"}), 5'000'000'000),
    };
}

// Puts `items` into the model as a scan would and selects them all.
void scanAndSelect(AppModel &model, const std::vector<CleanupItem> &items)
{
    model.setCategoryScanner([items](Category c) {
        std::vector<CleanupItem> found;
        for (const CleanupItem &i : items) {
            if (i.category == c)
                found.push_back(i);
        }
        return found;
    });
    model.scan();
    Gallery::waitUntil([&] { return model.hasScanned() && model.scanning().empty(); });
    std::set<std::string> all;
    for (const CleanupItem &i : items)
        all.insert(i.id);
    model.replaceSelection(all);
}

CleanResult mixedResult()
{
    CleanResult r;
    const char *titles[] = {"Xcode DerivedData",
                            "Gradle caches",
                            "npm cache",
                            "Cargo registry",
                            "pip cache",
                            "Yarn cache",
                            "Go build cache",
                            "debian-12.5.0-amd64-DVD-1.iso",
                            "Editor",
                            "Photos export",
                            "Old screenshots"};
    const std::int64_t sizes[] = {12'400'000'000, 3'300'000'000, 2'100'000'000, 1'200'000'000, 900'000'000, 700'000'000,
                                  600'000'000,    4'000'000'000, 800'000'000,   1'500'000'000, 300'000'000};
    for (std::size_t k = 0; k < std::size(titles); ++k) {
        r.cleaned.push_back("id" + std::to_string(k));
        r.cleanedItems.push_back({titles[k], sizes[k]});
    }
    r.failures = {{"Docker build cache", "The command failed: docker system prune -f"}};
    r.trashed = {"/h/.local/share/Trash/files/debian-12.5.0-amd64-DVD-1.iso"};
    r.trashedSize = 4'800'000'000;
    r.evictedSize = 1'500'000'000;
    r.expectedSize = 32'800'000'000;
    r.freeBefore = 41'200'000'000;
    r.freeAfter = 61'900'000'000;
    return r;
}

ConfirmSheet *confirmSheet(GalleryEnv &env)
{
    scanAndSelect(env.model, everyKind());
    auto *sheet = new ConfirmSheet(env.model);
    sheet->setRunningApplications([] { return std::vector<RunningApplication>{{"org.example.editor", "Editor"}}; });
    return sheet;
}

// Runs the clean through the sheet, with a run that hands back `result` at once.
ConfirmSheet *doneSheet(GalleryEnv &env, std::vector<CleanupItem> items, CleanResult result)
{
    scanAndSelect(env.model, items);
    env.model.setCleanRunner([result](const std::vector<CleanupItem> &, bool, const Cleaner::Progress &progress) {
        progress(int(result.cleanedItems.size()), Cleaner::measuringTitle);
        return result;
    });
    auto *sheet = new ConfirmSheet(env.model);
    sheet->defaultButton()->click();
    Gallery::waitUntil([&] { return sheet->phase() == ConfirmSheet::Phase::done; });
    env.model.setCleanRunner({});
    return sheet;
}

// A sheet-wide frame as tall as its content needs at that width.
class SheetFrame : public QWidget {
public:
    QSize sizeHint() const override { return {Tokens::sheetWidth, layout()->heightForWidth(Tokens::sheetWidth)}; }
};

QWidget *padded(QWidget *content)
{
    auto *frame = new SheetFrame;
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding);
    layout->addWidget(content);
    return frame;
}

} // namespace

GALLERY_SCENE(confirm_sheet_confirm, 560, 0)
{
    return confirmSheet(env);
}

GALLERY_SCENE(confirm_sheet_confirm_skip_trash, 560, 0)
{
    ConfirmSheet *sheet = confirmSheet(env);
    sheet->confirmPage()->skipTrashSwitch()->click();
    return sheet;
}

GALLERY_SCENE(confirm_sheet_confirm_one_cache, 560, 0)
{
    scanAndSelect(env.model, {item("cache:derived", "Xcode DerivedData", Category::caches,
                                   CleanAction::remove({"/h/a"}), 2'000'000'000)});
    return new ConfirmSheet(env.model);
}

GALLERY_SCENE(confirm_sheet_cleaning, 560, 0)
{
    // The run stands at its fifth item of eleven; the page shows what the model publishes.
    std::vector<CleanupItem> items = everyKind();
    scanAndSelect(env.model, items);
    env.model.setCleanRunner([](const std::vector<CleanupItem> &, bool, const Cleaner::Progress &progress) {
        progress(4, "Gradle caches ~/.gradle/caches/modules-2/files-2.1/org.jetbrains.kotlin/kotlin-compiler");
        return CleanResult{};
    });
    env.model.clean(false);
    Gallery::waitUntil([&] { return !env.model.isCleaning(); });
    env.model.setCleanRunner({});
    auto *page = new CleaningPage(env.model);
    std::int64_t planned = 0;
    for (const CleanupItem &i : items)
        planned += i.size;
    page->setPlannedSize(planned);
    return padded(page);
}

GALLERY_SCENE(confirm_sheet_done_mixed, 560, 0)
{
    return doneSheet(env, everyKind(), mixedResult());
}

GALLERY_SCENE(confirm_sheet_done_deleted_only, 560, 0)
{
    CleanResult r;
    r.cleaned = {"cache:derived", "cache:npm"};
    r.cleanedItems = {{"Xcode DerivedData", 12'400'000'000}, {"npm cache", 2'100'000'000}};
    r.expectedSize = 14'500'000'000;
    r.freeBefore = 41'200'000'000;
    r.freeAfter = 55'650'000'000;
    return doneSheet(env, everyKind(), r);
}

GALLERY_SCENE(result_card_with_headline, 560, 0)
{
    doneSheet(env, everyKind(), mixedResult())->deleteLater();
    return padded(new ResultCard(env.model, true));
}

GALLERY_SCENE(confirm_sheet_in_window, 1100, 720)
{
    // The sheet as people meet it: over the window, on the host's panel, content scrolling
    // under pinned buttons when the window is shorter than the page.
    scanAndSelect(env.model, everyKind());
    Preferences::set(Preferences::Key::welcomeSeen, true);
    auto *window = new MainWindow(env.model, env.updates);
    auto *sheet = new ConfirmSheet(env.model);
    sheet->setRunningApplications([] { return std::vector<RunningApplication>{{"org.example.editor", "Editor"}}; });
    window->sheetHost()->present(sheet);
    return window;
}
