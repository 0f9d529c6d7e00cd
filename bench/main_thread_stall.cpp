// Runs a full scan through the application model (headless) and reports the longest time the
// main thread's event loop went without turning, while the scan ran.
//
// HOME=/path/to/bench/home main_thread_stall
#include "app/AppModel.h"
#include "core/model/Preferences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    Preferences::registerDefaults();
    QCoreApplication app(argc, argv);
    AppModel model;
    model.setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    QObject::connect(&model, &AppModel::hasScannedChanged, [&] {
        // The map's top level keeps measuring; wait for it too, it shares the main thread.
        QTimer::singleShot(0, [&] {
            auto finish = std::make_shared<QTimer>();
            QObject::connect(finish.get(), &QTimer::timeout, [&, finish] {
                if (!model.mapProgress().empty())
                    return;
                finish->stop();
                std::printf("items: %zu\nscan: %.3f s\nlongest main-thread stall: %.1f ms\n", model.items().size(),
                            clock.nsecsElapsed() / 1e9, longest / 1e6);
                app.quit();
            });
            finish->start(5);
        });
    });
    QTimer::singleShot(0, [&] {
        clock.start();
        last = 0;
        tick.start();
        model.scan();
    });
    return app.exec();
}
