#include "support/LoopWait.h"
#include "support/ScopedEnvironment.h"
#include "support/TreeSnapshot.h"
#include "support/WindowFixture.h"
#include "ui/components/ResultCard.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/sheets/ConfirmSheet.h"
#include "ui/style/Palette.h"

#include <QScrollArea>
#include <QSemaphore>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The whole confirmation road on the real window with the real cleaner: items of three kinds
// of removal (delete, trash, an application's combo) and one whose location the cleaner must
// refuse, in a fixture home whose Trash already holds an entry of the user's own.
class CleanFlowTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        cache = home.writeFile(".cache/tool/blob", 30'000).parent_path();
        movie = home.writeFile("Downloads/movie.mkv", 20'000);
        app = home.writeFile("Apps/Editor/editor.bin", 10'000).parent_path();
        appData = home.writeFile(".config/editor/settings.json", 5'000).parent_path();
        outside = home.root() / "outside" / "blob";
        writeFileAt(outside, 1'000);
        canary = home.writeText(".local/share/Trash/files/canary.txt", "mine");
        canaryInfo = home.writeText(".local/share/Trash/info/canary.txt.trashinfo",
                                    "[Trash Info]\nPath=/somewhere/canary.txt\nDeletionDate=2026-01-01T00:00:00\n");

        found[Category::caches] = {make("cache:tool", "Tool cache", Category::caches, CleanAction::remove({cache}))};
        found[Category::largeFiles] = {
            make("large:movie", "movie.mkv", Category::largeFiles, CleanAction::trash({movie}))};
        found[Category::apps] = {make("app:editor", "Editor", Category::apps,
                                      CleanAction::combo({CleanAction::trash({app}), CleanAction::remove({appData})}))};
        found[Category::systemJunk] = {
            make("junk:outside", "Outside", Category::systemJunk, CleanAction::remove({outside}))};

        // The real cleaner, started only when the test has looked at the running sheet.
        model->setCleanRunner(
            [this](const std::vector<CleanupItem> &items, bool skipTrash, const Cleaner::Progress &progress) {
                startClean.acquire();
                return Cleaner::clean(items, skipTrash, progress);
            });
    }
    void TearDown() override
    {
        startClean.release(10);
        WindowFixture::TearDown();
    }

    CleanupItem make(std::string id, std::string title, Category category, CleanAction action)
    {
        CleanupItem made = item(id, category, 1'000'000);
        made.title = std::move(title);
        made.safety = Safety::review; // nothing preselected: the test chooses
        made.action = std::move(action);
        return made;
    }

    ConfirmSheet *sheet() const { return qobject_cast<ConfirmSheet *>(sheets().current()); }

    // The widget named `name` on the sheet shown now (a closed one may linger until deleted).
    template <typename T = QWidget>
    T *onSheet(const QString &name) const
    {
        return sheets().current() ? sheets().current()->findChild<T *>(name) : nullptr;
    }

    // A real click on the visible widget named `name` on the sheet shown now.
    void clickOnSheet(const QString &name)
    {
        QWidget *target = onSheet(name);
        ASSERT_NE(target, nullptr) << "no widget named " << name.toStdString();
        ASSERT_TRUE(target->isVisible()) << name.toStdString() << " is hidden";
        // Scrolled into view first, as a person would on a small window.
        if (auto *scroll = onSheet<QScrollArea>("confirm.scroll"); scroll && scroll->isAncestorOf(target)) {
            scroll->ensureWidgetVisible(target);
            QApplication::processEvents();
        }
        const QPoint centre = target->mapTo(window.get(), target->rect().center());
        ASSERT_TRUE(sheets().panelRect().contains(sheets().mapFrom(window.get(), centre)))
            << name.toStdString() << " is outside the panel";
        clickAt(centre);
    }

    QString text(const QString &name) const
    {
        auto *label = onSheet<TextLabel>(name);
        return label ? label->fullText() : QStringLiteral("<no %1>").arg(name);
    }

    std::vector<fs::path> entries(const fs::path &folder) const
    {
        std::vector<fs::path> names;
        for (const auto &entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The fixture's files but Sorvane's own size cache, which the Space Map writes when its
    // measuring after the scan ends, whenever that is.
    TreeSnapshot usersFiles() const
    {
        TreeSnapshot snapshot = snapshotTree(home.root());
        removeSubtree(snapshot, "home/.cache/app.sorvane.Sorvane");
        return snapshot;
    }

    ScopedEnvironment dataHome{"XDG_DATA_HOME", std::nullopt};
    fs::path cache, movie, app, appData, outside, canary, canaryInfo;
    QSemaphore startClean;
};

} // namespace

TEST_F(CleanFlowTest, ConfirmCleanAndFreeTheTrashOnTheRealWindow)
{
    openWindow();
    scanAndWait();
    model->replaceSelection({"cache:tool", "large:movie", "app:editor", "junk:outside"});
    const TreeSnapshot before = usersFiles();

    // Return opens the sheet; the switch flips the Trash card and back.
    press(Qt::Key_Return);
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->phase(), ConfirmSheet::Phase::confirm);
    EXPECT_EQ(text("confirm.title"), "Free up 4 MB");
    EXPECT_EQ(text("confirm.group.trash.title"), "Moved to Trash");
    clickOnSheet("confirm.skipTrash");
    EXPECT_TRUE(sheet()->skipTrash());
    EXPECT_EQ(text("confirm.group.trash.title"), "Deleted from disk (personal files)");
    clickOnSheet("confirm.skipTrash");
    EXPECT_FALSE(sheet()->skipTrash());
    EXPECT_EQ(text("confirm.group.trash.title"), "Moved to Trash");

    // Escape closes it and nothing on disk changed.
    press(Qt::Key_Escape);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(treeDifferences(before, usersFiles()), std::vector<std::string>{});
    EXPECT_EQ(model->items().size(), 4u);

    // Again, and clean: Escape is ignored while the clean runs.
    press(Qt::Key_Return);
    ASSERT_TRUE(sheet());
    EXPECT_FALSE(sheet()->skipTrash());
    ConfirmSheet *running = sheet();
    clickOnSheet("confirm.cleanNow");
    EXPECT_EQ(running->phase(), ConfirmSheet::Phase::cleaning);
    EXPECT_TRUE(model->isCleaning());
    press(Qt::Key_Escape);
    EXPECT_EQ(sheets().current(), running);
    EXPECT_EQ(running->phase(), ConfirmSheet::Phase::cleaning);
    clickAt(QPoint(2, 2)); // outside the panel
    EXPECT_EQ(sheets().current(), running);
    startClean.release();
    ASSERT_TRUE(LoopWait::until([&] { return running->phase() == ConfirmSheet::Phase::done; }));
    ASSERT_EQ(sheets().current(), running);

    // The done page lists what was cleaned; the refused location shows its failure and the
    // orange mark.
    std::set<QString> listed;
    for (auto *row : running->findChildren<QWidget *>(QRegularExpression("^done\\.cleaned\\.\\d+$")))
        listed.insert(row->findChild<TextLabel *>("done.cleaned.title")->fullText());
    EXPECT_EQ(listed, (std::set<QString>{"Tool cache", "movie.mkv", "Editor"}));
    auto *status = onSheet<SymbolView>("done.status.failed");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->color(), Palette::systemOrange(status->palette()));
    EXPECT_FALSE(onSheet("done.status.ok"));
    auto *failure = onSheet<SymbolLabel>("resultCard.failure.0");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->label()->fullText().startsWith("Outside: ")) << failure->label()->fullText().toStdString();
    EXPECT_EQ(failure->symbol()->color(), Palette::systemOrange(failure->palette()));
    EXPECT_FALSE(onSheet("resultCard.failure.1"));

    // On disk, each as its action says: the cache and the app's data gone for good, the movie
    // and the app in the Trash with their descriptions, the refused file and the user's own
    // Trash entry untouched.
    const fs::path trashFiles = home / ".local/share/Trash/files";
    const fs::path trashInfo = home / ".local/share/Trash/info";
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_FALSE(fs::exists(appData));
    EXPECT_FALSE(fs::exists(movie));
    EXPECT_FALSE(fs::exists(app));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(entries(trashFiles), (std::vector<fs::path>{"Editor", "canary.txt", "movie.mkv"}));
    EXPECT_EQ(entries(trashInfo),
              (std::vector<fs::path>{"Editor.trashinfo", "canary.txt.trashinfo", "movie.mkv.trashinfo"}));
    EXPECT_TRUE(fs::exists(trashFiles / "Editor" / "editor.bin"));
    EXPECT_EQ(fs::file_size(trashFiles / "movie.mkv"), 20'000u);
    ASSERT_TRUE(model->lastResult());
    EXPECT_EQ(model->lastResult()->trashed.size(), 2u);

    // "Free it now" takes exactly this clean's entries out of the Trash.
    ASSERT_TRUE(onSheet("resultCard.trash"));
    clickOnSheet("resultCard.freeNow");
    auto *card = onSheet<ResultCard>("resultCard");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isFreeing());
    EXPECT_TRUE(onSheet("resultCard.freeing"));
    ASSERT_TRUE(LoopWait::until([&] { return model->lastResult() && model->lastResult()->trashed.empty(); }));
    ASSERT_TRUE(LoopWait::until([&] { return !onSheet("resultCard.freeing"); }));
    EXPECT_EQ(entries(trashFiles), (std::vector<fs::path>{"canary.txt"}));
    EXPECT_EQ(entries(trashInfo), (std::vector<fs::path>{"canary.txt.trashinfo"}));
    std::ifstream kept(canary);
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "mine");

    // The page redraws from the rewritten result: no Trash row, the failure still there.
    EXPECT_FALSE(onSheet("resultCard.trash"));
    EXPECT_TRUE(onSheet("resultCard.failure.0"));
    EXPECT_EQ(sheets().current(), running);

    // Return presses "Done".
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(model->items().size(), 1u);
    EXPECT_EQ(model->items().front().id, "junk:outside");
}
