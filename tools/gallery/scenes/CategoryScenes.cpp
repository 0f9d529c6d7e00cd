#include "app/AppModel.h"
#include "tools/gallery/Gallery.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"

#include <QApplication>
#include <QMouseEvent>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using std::chrono::hours;

CleanupItem largeFile(std::string id, std::string title, std::int64_t size, Safety safety, std::string explanation)
{
    CleanupItem item;
    item.id = std::move(id);
    item.category = Category::largeFiles;
    item.title = std::move(title);
    item.size = size;
    item.safety = safety;
    item.explanation = std::move(explanation);
    item.path = "~/Downloads/" + item.title;
    item.action = CleanAction::trash({"/nonexistent/" + item.title});
    return item;
}

// A Large & Old Files page with all three safety levels, stale and recent items, and detail
// lists of both lengths.
std::vector<CleanupItem> largeFiles()
{
    const auto now = std::chrono::system_clock::now();
    std::vector<CleanupItem> items;

    CleanupItem downloads = largeFile("old-downloads", "Old downloads", 3'240'000'000, Safety::safe,
                                      "7 files you downloaded and never went back to.");
    downloads.path = "~/Downloads";
    downloads.isStale = true;
    downloads.details = {"ubuntu-22.04-desktop-amd64.iso", "Figma-124.3.dmg",
                         "dataset-2023-q3.csv.gz",         "Screen Recording 2024-01-12 at 10.41.mov",
                         "android-studio-2023.1.tar.gz",   "slides-final-final-v3.key",
                         "node-v18.17.0-linux-x64.tar.xz"};
    items.push_back(downloads);

    CleanupItem xip = largeFile("xcode", "Xcode_15.2.xip", 7'112'000'000, Safety::safe,
                                "Installer or app package. Not needed once the app is installed.");
    xip.isStale = true;
    xip.lastUsed = now - hours(24 * 150);
    items.push_back(xip);

    CleanupItem screenshots = largeFile("old-screenshots", "Old screenshots", 612'000'000, Safety::caution,
                                        "38 screenshots on your Desktop older than 3 months.");
    screenshots.path = "~/Desktop";
    screenshots.isStale = true;
    screenshots.details = {"Screenshot 2023-09-01 at 09.12.03.png", "Screenshot 2023-09-04 at 17.45.51.png",
                           "Screenshot 2023-10-11 at 11.02.19.png", "Screenshot 2023-11-23 at 08.30.00.png",
                           "Screenshot 2023-12-02 at 14.16.44.png"};
    items.push_back(screenshots);

    CleanupItem archive = largeFile("archive", "Project Archive 2021.zip", 12'400'000'000, Safety::review,
                                    "A large file you have not opened in months. Look inside before you decide.");
    archive.path = "~/Documents/Archive/Project Archive 2021.zip";
    archive.isStale = true;
    archive.lastUsed = now - hours(24 * 280);
    items.push_back(archive);

    CleanupItem movie = largeFile("movie", "Interview recording.mov", 4'800'000'000, Safety::review,
                                  "A large file. It is yours: look before you delete.");
    movie.path = "~/Movies/Interview recording.mov";
    movie.lastUsed = now - hours(24 * 16);
    items.push_back(movie);
    return items;
}

// Presses and releases the left button at `at` in the list, as a click would.
void clickList(CategoryView &page, QPoint at)
{
    QWidget *viewport = page.list()->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

} // namespace

GALLERY_SCENE(category_large_files, 1000, 1040)
{
    env.model.setCategoryScanner(
        [](Category category) { return category == Category::largeFiles ? largeFiles() : std::vector<CleanupItem>{}; });
    // A Desktop that cannot be listed (a file where the folder should be, so that this holds
    // for root too) blocks the page; the file goes again once the check has seen it.
    const std::filesystem::path desktop = env.home / "Desktop";
    std::filesystem::remove_all(desktop);
    std::ofstream(desktop) << "not a folder";
    env.model.scan();
    Gallery::waitUntil([&] { return env.model.hasScanned() && env.model.scanning().empty(); });
    Gallery::waitUntil([&] { return !env.model.blockedFolders(Category::largeFiles).empty(); });
    std::filesystem::remove(desktop);
    env.model.replaceSelection({"old-downloads", "xcode"});

    auto *page = new CategoryView(env.model, Category::largeFiles);
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->resize(1000, 1040);
    page->show();
    page->flush();
    const ItemRowRects downloads = page->revealItem("old-downloads");
    clickList(*page, downloads.detailsButton.center());
    page->list()->scrollToTop();
    page->flush();
    return page;
}

GALLERY_SCENE(category_empty, 900, 520)
{
    env.model.setCategoryScanner([](Category) { return std::vector<CleanupItem>{}; });
    env.model.scan();
    Gallery::waitUntil([&] { return env.model.hasScanned() && env.model.scanning().empty(); });
    return new CategoryView(env.model, Category::caches);
}
