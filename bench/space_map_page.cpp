// Opens one folder on the Space Map, headless, and reports how long it took until every size
// was shown and the longest time the main thread's event loop went without turning meanwhile
// (for the page: once its first frame is painted; that first frame is reported on its own).
// BENCH_SLOW_EVENTS=MS prints the events that took longer than MS milliseconds, and BENCH_EVENT_TOTALS
// the main thread's processor time by receiver and event.
//
//   space_map_page model|page FOLDER [HOME]
//
// "model" calls AppModel::loadMap alone (the baseline: done when the folder's measuring ends);
// "page" shows the Space Map page on FOLDER (done when the page shows a size for every entry
// it lists). HOME (default: FOLDER's parent) becomes the home folder; FOLDER "/" stands for
// the top level. The size cache goes to a fresh temporary folder, so every run is a first
// launch. Run it with QT_QPA_PLATFORM=offscreen.
#include "SlowEvents.h"
#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/style/Style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Calls `seen` at the first paint event of the widget it watches.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> seen)
        : seen_(std::move(seen))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && seen_) {
            seen_();
            seen_ = nullptr;
        }
        return false;
    }

private:
    std::function<void()> seen_;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "model") != 0 && std::strcmp(argv[1], "page") != 0) || argv[2][0] != '/') {
        std::fprintf(stderr, "usage: space_map_page model|page /absolute/folder [/absolute/home]\n");
        return 2;
    }
    const bool page = std::strcmp(argv[1], "page") == 0;
    const fs::path folderArgument = argv[2];
    const std::optional<fs::path> folder =
        folderArgument == "/" ? std::nullopt : std::optional<fs::path>(folderArgument.lexically_normal());
    const fs::path home = argc > 3 ? fs::path(argv[3]) : folder ? folder->parent_path() : fs::path(getenv("HOME"));
    setenv("HOME", home.c_str(), 1);
    SlowEventsApplication app(argc, argv);
    QTemporaryDir caches;
    if (!caches.isValid())
        return 1;
    setenv("XDG_CACHE_HOME", caches.path().toLocal8Bit().constData(), 1);
    Preferences::registerDefaults();
    if (page)
        Style::install();

    AppModel model;
    const std::string key = folder ? folder->native() : std::string();

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 firstFrame = 0;
    // With BENCH_SLOW_EVENTS, what the main thread did in each stall: worked (its own processor
    // time), waited for a core, or neither (blocked: a page fault, a lock, a system call).
    double lastProcessor = 0;
    double lastRunDelay = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (const double slowMs = app.limitMs(); slowMs > 0) {
            const double processorNow = SlowEventsApplication::processorMs();
            const double runDelayNow = SlowEventsApplication::runDelayMs();
            if ((now - last) / 1e6 > slowMs)
                std::fprintf(stderr,
                             "-- stall of %.1f ms ended at %.1f ms (processor %.1f ms, waiting for a core %.1f ms)\n",
                             (now - last) / 1e6, SlowEventsApplication::sinceStartMs(), processorNow - lastProcessor,
                             runDelayNow - lastRunDelay);
            lastProcessor = processorNow;
            lastRunDelay = runDelayNow;
        }
        // Building and painting the page the first time is its opening, not a stall while
        // measuring: it is reported on its own.
        if (!page || firstFrame > 0)
            longest = std::max(longest, now - last);
        last = now;
    });

    double seconds = 0;
    double processorAtStart = 0;
    double processor = 0;
    double runDelayAtStart = 0;
    double runDelay = 0;
    double busiest = 0;
    auto finish = [&] {
        if (seconds > 0)
            return;
        seconds = clock.nsecsElapsed() / 1e9;
        processor = SlowEventsApplication::processorMs() - processorAtStart;
        runDelay = SlowEventsApplication::runDelayMs() - runDelayAtStart;
        busiest = app.busiestMs();
        app.stopTotals();
        tick.stop();
        QTimer::singleShot(0, &app, &QApplication::quit);
    };

    std::unique_ptr<SpaceMapView> view;
    // The first frame ends with the rest of the paint that the page's first paint event starts.
    FirstPaint frameWatch([&] {
        QTimer::singleShot(0, [&] {
            firstFrame = std::max<qint64>(1, clock.nsecsElapsed());
            last = firstFrame;
            app.resetBusiest();
        });
    });
    QTimer::singleShot(0, [&] {
        clock.start();
        last = 0;
        tick.start();
        processorAtStart = SlowEventsApplication::processorMs();
        runDelayAtStart = SlowEventsApplication::runDelayMs();
        app.resetBusiest();
        app.startTotals();
        if (std::getenv("SPACE_MAP_IDLE")) {
            // The machine's own noise: the same clock with nothing to do for two seconds.
            QTimer::singleShot(2000, finish);
            return;
        }
        if (!page) {
            QObject::connect(&model, &AppModel::mapProgressChanged, [&] {
                if (model.map().contains(key) && !model.mapProgress().contains(key))
                    finish();
            });
            model.loadMap(folder);
            return;
        }
        view = std::make_unique<SpaceMapView>(model);
        QObject::connect(view.get(), &SpaceMapView::levelShown, [&] {
            if (view->shownLevelComplete() && !model.mapProgress().contains(key))
                finish();
        });
        if (folder) {
            MapNode node;
            node.name = folder->filename().native();
            node.url = *folder;
            node.isDirectory = true;
            view->open(node);
        }
        view->resize(1100, 800);
        view->installEventFilter(&frameWatch);
        view->show();
        // As the main window does when it is shown: the model's workers leave its thread a core.
        model.setWindowShown(view.get(), true);
    });
    // Under load a starved walk would otherwise keep the bench waiting for good. BENCH_TIMEOUT_S
    // gives a slower run longer (under valgrind).
    const char *timeout = std::getenv("BENCH_TIMEOUT_S");
    QTimer::singleShot(timeout ? std::atoi(timeout) * 1000 : 60'000, &app, [&] {
        if (seconds <= 0)
            app.exit(2);
    });
    const int status = app.exec();
    if (status == 2)
        std::printf("%s: not all sizes were shown in time\n", argv[1]);
    if (status != 0)
        return status;

    app.printTotals();
    std::size_t entries = model.map().contains(key) ? model.map().at(key).size() : 0;
    // The main thread's own work: all of it until every size was shown (the first frame
    // included), the most of it that one event took (for the page, after its first frame;
    // counted only without BENCH_SLOW_EVENTS), and how long it waited for a core meanwhile.
    std::printf("%s %s: %zu entries, all sizes shown after %.3f s, first frame %.1f ms, longest main-thread stall "
                "%.1f ms, main thread's processor %.1f ms, busiest event %.1f ms, waited for a core %.1f ms\n",
                argv[1], key.empty() ? "top level" : key.c_str(), entries, seconds, firstFrame / 1e6, longest / 1e6,
                processor, busiest, runDelay);
    return 0;
}
