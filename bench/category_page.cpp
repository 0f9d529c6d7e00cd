// A category page of many items, through the real model and page (headless): the time from the
// model's change to the first painted frame, the longest main-thread stall while the rest of the
// list is laid out, and the time to paint one screenful at a few hundred scroll offsets.
//
// category_page [ITEMS] [WIDTH] [HEIGHT] [OFFSETS]
#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "core/model/SettingsStore.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Items as the duplicate and large-file scans make them: a handful of explanation patterns,
// two or three copies as details, all three safety levels, some stale, most with a last use.
std::vector<CleanupItem> makeItems(int count)
{
    std::vector<CleanupItem> items;
    items.reserve(std::size_t(count));
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < count; ++i) {
        CleanupItem item;
        const std::string name = "IMG_" + std::to_string(10000 + i) + (i % 7 == 0 ? ".mov" : ".jpg");
        const std::string folder = "~/Pictures/Trips/Summer " + std::to_string(2000 + i % 25);
        item.id = "dup:" + std::to_string(i);
        item.category = Category::duplicates;
        item.title = name;
        const int copies = 2 + i % 3;
        item.explanation = std::to_string(copies) + " identical copies. Keeps the oldest one, moves " +
                           std::to_string(copies - 1) + " to the Trash.";
        item.path = folder + "/" + name + ", ~/Downloads/" + name;
        for (int c = 0; c < copies; ++c)
            item.details.push_back("~/Backups/Copy " + std::to_string(c) + "/" + folder.substr(2) + "/" + name);
        if (i % 11 == 0) {
            for (int c = 0; c < 4; ++c)
                item.details.push_back("~/Desktop/Old " + std::to_string(c) + "/" + name);
        }
        item.safety = static_cast<Safety>(i % 3);
        item.size = 1'000'000 + std::int64_t(i) * 7919 % 900'000'000;
        item.action = CleanAction::trash({"/nonexistent/" + name});
        item.isStale = i % 5 == 0;
        if (i % 4 != 0)
            item.lastUsed = now - std::chrono::hours(24 * (1 + i % 400));
        items.push_back(std::move(item));
    }
    return items;
}

struct Stats {
    double median = 0, p95 = 0, max = 0;
    int over16 = 0;
};

Stats stats(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    Stats s;
    s.median = ms[ms.size() / 2];
    s.p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    s.max = ms.back();
    s.over16 = int(std::count_if(ms.begin(), ms.end(), [](double v) { return v > 16.0; }));
    return s;
}

// Paints the list's viewport at `offsets` scroll positions into an image of the device pixel
// ratio, as a frame would be painted.
Stats scrollPaint(CategoryView &page, int offsets, qreal dpr)
{
    QWidget *viewport = page.list()->viewport();
    QScrollBar *bar = page.list()->verticalScrollBar();
    QImage frame(viewport->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    std::vector<double> ms;
    for (int k = 0; k < offsets; ++k) {
        // Spread over the whole list, in a scattered order so that no row's cache is warm.
        const int value = int((long long)(k * 7919LL) % offsets * (long long)bar->maximum() / std::max(1, offsets - 1));
        bar->setValue(value);
        QElapsedTimer clock;
        clock.start();
        frame.fill(Qt::transparent);
        viewport->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return stats(ms);
}

} // namespace

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int width = argc > 2 ? std::atoi(argv[2]) : 900;
    const int height = argc > 3 ? std::atoi(argv[3]) : 700;
    const int offsets = argc > 4 ? std::atoi(argv[4]) : 300;

    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Style::install(Style::Options{false});
    Motion::setEnabled(false);
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
    Preferences::registerDefaults();
    QApplication::setPalette(Palette::light());

    const std::vector<CleanupItem> generated = makeItems(count);
    AppModel model;
    model.setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
    model.setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
    model.setCategoryScanner(
        [&](Category category) { return category == Category::duplicates ? generated : std::vector<CleanupItem>{}; });

    QElapsedTimer clock;
    qint64 changed = -1;
    qint64 firstFrame = -1;
    qint64 laidOut = -1;
    // Connected before the page, so it runs first when the duplicates arrive.
    QObject::connect(&model, &AppModel::itemsChanged, [&] {
        if (changed < 0 && !model.items(Category::duplicates).empty())
            changed = clock.nsecsElapsed();
    });

    CategoryView page(model, Category::duplicates);
    page.resize(width, height);
    page.show();
    QWidget *viewport = page.list()->viewport();

    // The first frame after the change: the viewport's paint event, timed to its end.
    struct FrameWatch : QObject {
        std::function<void()> painted;
        bool inside = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Paint || inside)
                return false;
            inside = true;
            const bool handled = watched->event(event); // QObject::event is public; QWidget::event is not
            inside = false;
            painted();
            return handled;
        }
    } watch;
    watch.painted = [&] {
        if (changed >= 0 && firstFrame < 0 && page.page().rows.size() > 3)
            firstFrame = clock.nsecsElapsed();
    };
    viewport->installEventFilter(&watch);

    // A 1 ms tick: the longest gap between two ticks is the longest time the main thread was
    // busy, from the change until the whole list is laid out.
    qint64 lastTick = 0;
    qint64 stallToFrame = 0;
    qint64 stallAfterFrame = 0;
    QTimer tick;
    tick.setInterval(1);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (changed >= 0 && firstFrame < 0)
            stallToFrame = std::max(stallToFrame, now - lastTick);
        else if (firstFrame >= 0 && laidOut < 0)
            stallAfterFrame = std::max(stallAfterFrame, now - lastTick);
        lastTick = now;
        if (changed >= 0 && firstFrame >= 0 && laidOut < 0 && page.page().rows.size() > 3) {
            const QModelIndex last = page.list()->model()->index(int(page.page().rows.size()) - 1, 0);
            if (page.list()->visualRect(last).isValid()) {
                laidOut = now;
                app.quit();
            }
        }
    });

    const long before = peakKilobytes();
    QTimer::singleShot(50, [&] {
        clock.start();
        lastTick = 0;
        tick.start();
        model.scan();
    });
    QTimer::singleShot(60'000, &app, &QApplication::quit);
    app.exec();
    tick.stop();
    if (laidOut < 0) {
        std::printf("the list was not laid out within a minute\n");
        return 1;
    }

    const Stats dpr1 = scrollPaint(page, offsets, 1.0);
    const Stats dpr2 = scrollPaint(page, offsets, 2.0);

    // Relayout after a width change (every height again at the new width).
    QElapsedTimer resize;
    resize.start();
    page.resize(width - 200, height);
    page.flush();
    const double resized = resize.nsecsElapsed() / 1e6;

    std::printf("items: %d, page %dx%d, %zu rows\n", count, width, height, page.page().rows.size());
    std::printf("model change -> first painted frame: %.1f ms\n", (firstFrame - changed) / 1e6);
    std::printf("model change -> whole list laid out: %.1f ms\n", (laidOut - changed) / 1e6);
    std::printf("longest main-thread stall until the first frame: %.1f ms\n", stallToFrame / 1e6);
    std::printf("longest main-thread stall after it, until the list is laid out: %.1f ms\n", stallAfterFrame / 1e6);
    std::printf("screenful paint, dpr 1, %d offsets: median %.2f ms, p95 %.2f ms, max %.2f ms, over 16 ms: %d\n",
                offsets, dpr1.median, dpr1.p95, dpr1.max, dpr1.over16);
    std::printf("screenful paint, dpr 2, %d offsets: median %.2f ms, p95 %.2f ms, max %.2f ms, over 16 ms: %d\n",
                offsets, dpr2.median, dpr2.p95, dpr2.max, dpr2.over16);
    std::printf("relayout after a width change: %.1f ms\n", resized);
    std::printf("peak memory: %.1f MB (%.1f MB with the items generated, before the scan)\n", peakKilobytes() / 1024.0,
                before / 1024.0);
    return 0;
}
