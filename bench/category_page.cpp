// A category page of many items, through the real model and page (headless): the time from the
// model's change to the first painted frame, the longest main-thread stall while the rest of the
// list is laid out, and the time to paint one screenful at a few hundred scroll offsets.
//
// category_page [ITEMS] [WIDTH] [HEIGHT] [OFFSETS]
#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "core/model/SettingsStore.h"
#include "platform/HeapReuse.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

namespace {

// CPU time of this thread: what a paint costs, apart from the time the machine gives to others.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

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
// ratio, as a frame would be painted. Jumping: the offsets spread over the whole list in a
// scattered order, so every frame shows rows never painted before (dragging the scroll bar).
// Otherwise: one step of `step` pixels after the other from the middle (a wheel or trackpad).
Stats scrollPaint(CategoryView &page, int offsets, qreal dpr, std::vector<double> &cpu, bool jumping, int step = 0)
{
    QWidget *viewport = page.list()->viewport();
    QScrollBar *bar = page.list()->verticalScrollBar();
    QImage frame(viewport->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    std::vector<double> ms;
    for (int k = 0; k < offsets; ++k) {
        const int value =
            jumping ? int((long long)(k * 7919LL) % offsets * (long long)bar->maximum() / std::max(1, offsets - 1))
                    : bar->maximum() / 2 + k * step;
        bar->setValue(value);
        frame.fill(Qt::transparent);
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = threadCpuMs();
        viewport->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        ms.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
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

    // An empty home: the scan's own work on the main thread (the Space Map's top level) stays small.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    HeapReuse::keepLargeBlocks(); // as the program does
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
    qint64 lastTick = 0;
    qint64 changed = -1;
    qint64 firstFrame = -1;
    qint64 laidOut = -1;
    // Connected before the page, so it runs first when the duplicates arrive.
    QObject::connect(&model, &AppModel::itemsChanged, [&] {
        if (changed < 0 && model.items().size() == generated.size()) {
            changed = clock.nsecsElapsed();
            // Stalls count from here: what the model did before is the model's, not the page's.
            lastTick = changed;
        }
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
            // Delivered again through every filter, so the list view's own viewport filter paints
            // it; this one lets it pass then, and stops the first delivery.
            inside = true;
            QCoreApplication::sendEvent(watched, event);
            inside = false;
            painted();
            return true;
        }
    } watch;
    watch.painted = [&] {
        if (changed >= 0 && firstFrame < 0 && page.page().rows.size() > 3)
            firstFrame = clock.nsecsElapsed();
    };
    viewport->installEventFilter(&watch);

    // A loop of its own to wait in: quitting the application's would close the page.
    QEventLoop waiting;

    // A 1 ms tick: the longest gap between two ticks is the longest time the main thread was
    // busy, from the change until the whole list is laid out.
    qint64 stallToFrame = 0;
    qint64 stallAfterFrame = 0;
    QTimer tick;
    tick.setInterval(1);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // A busy spell counts where it began: the one that paints the first frame belongs to it.
        if (changed >= 0 && (firstFrame < 0 || lastTick < firstFrame))
            stallToFrame = std::max(stallToFrame, now - lastTick);
        else if (firstFrame >= 0 && laidOut < 0)
            stallAfterFrame = std::max(stallAfterFrame, now - lastTick);
        lastTick = now;
        if (changed >= 0 && firstFrame >= 0 && laidOut < 0 && page.page().rows.size() > 3) {
            const QModelIndex last = page.list()->model()->index(int(page.page().rows.size()) - 1, 0);
            if (page.list()->visualRect(last).isValid()) {
                laidOut = now;
                waiting.quit();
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
    QTimer::singleShot(60'000, &waiting, &QEventLoop::quit);
    waiting.exec();
    tick.stop();
    if (laidOut < 0) {
        std::printf("the list was not laid out within a minute\n");
        return 1;
    }

    std::vector<double> cpu1;
    std::vector<double> cpu2;
    std::vector<double> cpuWheel;
    const Stats dpr1 = scrollPaint(page, offsets, 1.0, cpu1, true);
    const Stats dpr2 = scrollPaint(page, offsets, 2.0, cpu2, true);
    const Stats wheel = scrollPaint(page, offsets, 1.0, cpuWheel, false, 40);
    const Stats cpuDpr1 = stats(cpu1);
    const Stats cpuDpr2 = stats(cpu2);
    const Stats cpuWheelStats = stats(cpuWheel);

    // A click's cost: one toggle, applied to the page (the figures, the bar, the headers).
    std::vector<double> toggles;
    for (int k = 0; k < 50; ++k) {
        const CleanupItem &target = generated[std::size_t(k * 397 % count)];
        QElapsedTimer toggle;
        toggle.start();
        model.toggle(target);
        toggles.push_back(toggle.nsecsElapsed() / 1e6);
    }
    const Stats toggled = stats(toggles);

    // Another category arriving during a scan: the page looks and finds its own items unchanged.
    std::vector<double> unchanged;
    for (int k = 0; k < 20; ++k) {
        QElapsedTimer check;
        check.start();
        emit model.itemsChanged();
        page.flush();
        unchanged.push_back(check.nsecsElapsed() / 1e6);
    }
    const Stats recheck = stats(unchanged);

    // Relayout after a width change (every height again at the new width).
    // Scrolled halfway, so the one-pass layout that keeps the place runs. The list itself is
    // narrowed: its resize (and so the relayout it asks for) is delivered at once.
    page.list()->verticalScrollBar()->setValue(page.list()->verticalScrollBar()->maximum() / 2);
    QElapsedTimer resize;
    resize.start();
    page.list()->resize(page.list()->width() - 200, page.list()->height());
    page.flush();
    const double resized = resize.nsecsElapsed() / 1e6;

    // What the page itself holds: a second page of the same category, laid out and painted.
    const std::size_t heapBefore = mallinfo2().uordblks;
    {
        CategoryView second(model, Category::duplicates);
        second.resize(width, height);
        second.show();
        second.flush();
        second.list()->layOutAll();
        QImage frame(second.list()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        second.list()->viewport()->render(&frame);
        const std::size_t heapAfter = mallinfo2().uordblks;
        std::printf("one page's own memory (a second page of the same items): %.1f MB\n",
                    (double(heapAfter) - double(heapBefore)) / (1024.0 * 1024.0));
    }

    std::printf("items: %d, page %dx%d, %zu rows\n", count, width, height, page.page().rows.size());
    std::printf("model change -> first painted frame: %.1f ms\n", (firstFrame - changed) / 1e6);
    std::printf("model change -> whole list laid out: %.1f ms\n", (laidOut - changed) / 1e6);
    std::printf("longest main-thread stall until the first frame: %.1f ms\n", stallToFrame / 1e6);
    std::printf("longest main-thread stall after it, until the list is laid out: %.1f ms\n", stallAfterFrame / 1e6);
    std::printf("screenful paint, dpr 1, %d offsets across the list: median %.2f ms, p95 %.2f ms, max %.2f ms, over 16 "
                "ms: %d\n",
                offsets, dpr1.median, dpr1.p95, dpr1.max, dpr1.over16);
    std::printf("screenful paint, dpr 2, %d offsets across the list: median %.2f ms, p95 %.2f ms, max %.2f ms, over 16 "
                "ms: %d\n",
                offsets, dpr2.median, dpr2.p95, dpr2.max, dpr2.over16);
    std::printf("  the same in CPU time of the main thread: dpr 1 median %.2f ms, p95 %.2f ms; dpr 2 median %.2f ms, "
                "p95 %.2f ms\n",
                cpuDpr1.median, cpuDpr1.p95, cpuDpr2.median, cpuDpr2.p95);
    std::printf("screenful paint, dpr 1, %d steps of 40 px: median %.2f ms, p95 %.2f ms, max %.2f ms, over 16 ms: %d "
                "(CPU median %.2f ms, p95 %.2f ms)\n",
                offsets, wheel.median, wheel.p95, wheel.max, wheel.over16, cpuWheelStats.median, cpuWheelStats.p95);
    std::printf("one click's toggle applied to the page: median %.2f ms, max %.2f ms\n", toggled.median, toggled.max);
    std::printf("another category's arrival (page unchanged): median %.2f ms, max %.2f ms\n", recheck.median,
                recheck.max);
    std::printf("a width change handled (every row measured and laid out again): %.1f ms\n", resized);
    std::printf("peak memory: %.1f MB (%.1f MB with the items generated, before the scan)\n", peakKilobytes() / 1024.0,
                before / 1024.0);
    return 0;
}
