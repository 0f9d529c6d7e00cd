#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

// A QApplication that, with BENCH_SLOW_EVENTS=MS set, prints every event whose handling took
// longer than MS milliseconds (nested ones indented under the event they ran in): where a
// main-thread stall came from.
class SlowEventsApplication : public QApplication {
public:
    SlowEventsApplication(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        if (const char *limit = std::getenv("BENCH_SLOW_EVENTS"))
            limitNs_ = static_cast<qint64>(std::atof(limit) * 1e6);
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (limitNs_ <= 0)
            return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        if (const qint64 ns = clock.nsecsElapsed(); ns > limitNs_) {
            std::fprintf(stderr, "%*s%.1f ms: %s \"%s\", event type %d\n", depth_ * 2, "", ns / 1e6,
                         receiver->metaObject()->className(), qPrintable(receiver->objectName()),
                         static_cast<int>(event->type()));
        }
        return handled;
    }

private:
    qint64 limitNs_ = 0;
    int depth_ = 0;
};
