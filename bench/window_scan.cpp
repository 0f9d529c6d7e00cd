// The window during a full scan, against the same scan through the model alone, and the time
// from launch to the first painted window.
//
// HOME=/path/to/bench/home window_scan MODE
//   model        a full scan through the model, no window
//   overview     the same with the window shown on the Overview
//   duplicates   the same with the window shown on the Duplicates page
//   warm         measures the Space Map's top level and the home folder into the size cache
//                ($XDG_CACHE_HOME), marks the welcome as seen in the settings file and exits
//   first-paint  starts as the program does (settings file, style, model, update manager,
//                window) and reports the time until the window's first frame is painted; from
//                $BENCH_LAUNCH_NS (the launcher's CLOCK_REALTIME in ns just before exec) when
//                set, else from main()
//
// A 1 ms timer on the main thread measures the longest time the event loop went without
// turning: during the scan (until the last category is in), and until the Space Map's top
// level, which every scan measures again, is done as well.
#include "SlowEvents.h"
#include "app/AppModel.h"
#include "app/IniSettingsStore.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "core/scan/Size.h"
#include "platform/HeapReuse.h"
#include "ui/components/BrandMark.h"
#include "ui/style/Style.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

std::int64_t realtimeNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void quietEvents(AppModel &model)
{
    model.setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
}

// Runs the event loop until `done` holds (checked every 5 ms) or a minute passes.
bool runUntil(QApplication &app, const std::function<bool()> &done)
{
    QTimer poll;
    poll.setInterval(5);
    bool reached = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) {
            reached = true;
            app.quit();
        }
    });
    poll.start();
    QTimer::singleShot(60'000, &app, &QApplication::quit);
    app.exec();
    return reached;
}

struct Repaints {
    double median = 0;
    double highest = 0;
};

// Paints the whole window (every widget, as a full repaint does) into an image of the device
// pixel ratio, a number of times.
Repaints repaints(QWidget &window, qreal dpr)
{
    QImage frame(window.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    std::vector<double> ms;
    for (int i = 0; i < 41; ++i) {
        frame.fill(Qt::transparent);
        QElapsedTimer clock;
        clock.start();
        window.render(&frame, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

int scan(SlowEventsApplication &app, std::optional<Category> page)
{
    const double slowMs = app.limitMs();
    Preferences::set(Preferences::Key::scanOnLaunch, false);
    Preferences::set(Preferences::Key::welcomeSeen, true);
    AppModel model;
    quietEvents(model);
    UpdateManager updates;
    std::unique_ptr<MainWindow> window;
    if (page) {
        model.setRoute(*page);
        window = std::make_unique<MainWindow>(model, updates);
        window->show();
        // Let the window settle on its page before the scan starts.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 scanStall = 0;
    qint64 mapStall = 0;
    qint64 scanned = -1;
    qint64 mapped = -1;
    QTimer tick;
    tick.setInterval(1);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 gap = now - lastTick;
        lastTick = now;
        if (slowMs > 0 && gap / 1e6 > slowMs)
            std::fprintf(stderr, "-- stall of %.1f ms ended at %.1f ms\n", gap / 1e6,
                         SlowEventsApplication::sinceStartMs());
        if (scanned < 0)
            scanStall = std::max(scanStall, gap);
        mapStall = std::max(mapStall, gap);
    });
    double processorAtStart = 0;
    double busiestDuringScan = -1;
    double processorDuringScan = 0;
    QObject::connect(&model, &AppModel::hasScannedChanged, [&] {
        if (model.hasScanned() && scanned < 0) {
            scanned = clock.nsecsElapsed();
            // Taken on the next turn of the loop, once the event that ended the scan is counted.
            QTimer::singleShot(0, [&] {
                busiestDuringScan = app.busiestMs();
                processorDuringScan = SlowEventsApplication::processorMs() - processorAtStart;
            });
        }
    });
    QTimer::singleShot(0, [&] {
        clock.start();
        lastTick = 0;
        tick.start();
        app.resetBusiest();
        processorAtStart = SlowEventsApplication::processorMs();
        model.scan();
    });
    const bool done = runUntil(app, [&] {
        if (scanned < 0 || !model.mapProgress().empty())
            return false;
        if (mapped < 0)
            mapped = clock.nsecsElapsed();
        // A few more frames after the last change, so the page's coalesced rebuild is counted.
        return clock.nsecsElapsed() - mapped > 100'000'000;
    });
    tick.stop();
    if (!done) {
        std::printf("the scan did not finish within a minute\n");
        return 1;
    }
    const char *what = !page                           ? "model alone"
                       : *page == Category::duplicates ? "window on Duplicates"
                                                       : "window on Overview";
    std::printf("%-22s items %zu  scan %.3f s  longest stall during the scan %.1f ms, until the map's top level "
                "is measured (%.3f s) %.1f ms\n",
                what, model.items().size(), scanned / 1e9, scanStall / 1e6, mapped / 1e9, mapStall / 1e6);
    if (busiestDuringScan >= 0 && slowMs <= 0)
        std::printf("%-22s main thread's processor time during the scan %.0f ms, the busiest event %.1f ms\n", "",
                    processorDuringScan, busiestDuringScan);
    if (window) {
        const Repaints one = repaints(*window, 1.0);
        const Repaints two = repaints(*window, 2.0);
        std::printf("%-22s whole window repainted with the scan's results, dpr 1: median %.2f ms, highest %.2f ms; "
                    "dpr 2: median %.2f ms, highest %.2f ms\n",
                    "", one.median, one.highest, two.median, two.highest);
        // The page alone (the Overview or the category page), as a change of its figures repaints it.
        const auto pages = window->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^page\\.")));
        if (!pages.isEmpty()) {
            const Repaints pageOne = repaints(*pages.front(), 1.0);
            const Repaints pageTwo = repaints(*pages.front(), 2.0);
            std::printf("%-22s the page alone repainted, dpr 1: median %.2f ms, highest %.2f ms; "
                        "dpr 2: median %.2f ms, highest %.2f ms\n",
                        "", pageOne.median, pageOne.highest, pageTwo.median, pageTwo.highest);
        }
    }
    return 0;
}

int warm(QApplication &app)
{
    Preferences::set(Preferences::Key::welcomeSeen, true);
    AppModel model;
    quietEvents(model);
    model.loadMap(std::nullopt);
    runUntil(app, [&] { return model.mapProgress().empty() && !model.map().empty(); });
    model.loadMap(Scanner::home());
    const bool done = runUntil(app, [&] { return model.mapProgress().empty(); });
    std::printf("space map cache warmed: %s\n", done ? "yes" : "no (timed out)");
    return done ? 0 : 1;
}

// Times the end of the window's first frame: the first paint of the window starts it, and the
// rest of that frame (its children, the flush) runs before the next queued call.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> done)
        : done_(std::move(done))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

private:
    std::function<void()> done_;
    bool seen_ = false;
};

int firstPaint(int argc, char *argv[], std::int64_t startNs, bool fromLaunch)
{
    // As main/main.cpp starts the program.
    Preferences::registerDefaults();
    Preferences::setStore(std::make_shared<IniSettingsStore>());
    HeapReuse::keepLargeBlocks();
    QApplication app(argc, argv);
    Style::install();
    QApplication::setWindowIcon(BrandMark::applicationIcon());
    AppModel model;
    quietEvents(model);
    UpdateManager updates;
    MainWindow window(model, updates);
    FirstFrame frame([&] {
        const double ms = (realtimeNs() - startNs) / 1e6;
        std::printf("first painted window %s: %.1f ms\n", fromLaunch ? "from launch" : "from main()", ms);
        app.quit();
    });
    window.installEventFilter(&frame);
    window.show();
    QTimer::singleShot(60'000, &app, &QApplication::quit);
    app.exec();
    std::fflush(nullptr);
    // As the program does: no waiting for the scan the launch started.
    std::_Exit(0);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::int64_t enteredNs = realtimeNs();
    const char *mode = argc > 1 ? argv[1] : "";
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (std::strcmp(mode, "first-paint") == 0) {
        const char *launch = std::getenv("BENCH_LAUNCH_NS");
        return firstPaint(argc, argv, launch ? std::atoll(launch) : enteredNs, launch != nullptr);
    }

    Preferences::registerDefaults();
    // The scans keep their settings in memory; only the launch reads and writes the file.
    const bool warming = std::strcmp(mode, "warm") == 0;
    if (warming)
        Preferences::setStore(std::make_shared<IniSettingsStore>());
    else
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    HeapReuse::keepLargeBlocks(); // as the program does
    SlowEventsApplication app(argc, argv);
    Style::install(Style::Options{false});
    if (std::strcmp(mode, "model") == 0)
        return scan(app, std::nullopt);
    if (std::strcmp(mode, "overview") == 0)
        return scan(app, Category::overview);
    if (std::strcmp(mode, "duplicates") == 0)
        return scan(app, Category::duplicates);
    if (warming)
        return warm(app);
    std::fprintf(stderr, "usage: %s model|overview|duplicates|warm|first-paint\n", argv[0]);
    return 2;
}
