#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// A QApplication that, with BENCH_SLOW_EVENTS=MS set, prints every event whose handling took
// longer than MS milliseconds (nested ones indented under the event they ran in), with the
// main thread's own processor time beside it and when it ended: where a main-thread stall came
// from, and whether the thread worked or waited for a core. Benches print their own stalls with
// the same clock (`SlowEventsApplication::sinceStartMs`).
class SlowEventsApplication : public QApplication {
public:
    // Milliseconds since the application object was made.
    static double sinceStartMs() { return started().nsecsElapsed() / 1e6; }
    // The limit set by BENCH_SLOW_EVENTS, 0 when it is not set.
    double limitMs() const { return limitNs_ / 1e6; }
    // The most processor time of the main thread one event took since the last reset (counted
    // while BENCH_SLOW_EVENTS is not set), in milliseconds.
    double busiestMs() const { return busiestNs_ / 1e6; }
    void resetBusiest() { busiestNs_ = 0; }
    // The main thread's processor time so far, in milliseconds.
    static double processorMs() { return threadCpuNs() / 1e6; }

    SlowEventsApplication(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        started();
        if (const char *limit = std::getenv("BENCH_SLOW_EVENTS"))
            limitNs_ = static_cast<qint64>(std::atof(limit) * 1e6);
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (limitNs_ <= 0) {
            if (depth_ > 0)
                return QApplication::notify(receiver, event);
            // The main thread's own processor time of the busiest event handled from the loop.
            const qint64 cpuStart = threadCpuNs();
            ++depth_;
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            busiestNs_ = std::max(busiestNs_, threadCpuNs() - cpuStart);
            return handled;
        }
        // Named before: the event may delete its receiver.
        const char *className = receiver->metaObject()->className();
        QString name = receiver->objectName();
        // A timer is named by what owns it.
        if (name.isEmpty() && receiver->parent() && std::strcmp(className, "QTimer") == 0)
            name = QStringLiteral("in ") + QString::fromLatin1(receiver->parent()->metaObject()->className());
        const int type = static_cast<int>(event->type());
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuStart = threadCpuNs();
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        if (const qint64 ns = clock.nsecsElapsed(); ns > limitNs_) {
            std::fprintf(stderr, "%*s%.1f ms (processor %.1f ms, ended at %.1f ms): %s \"%s\", event type %d\n",
                         depth_ * 2, "", ns / 1e6, (threadCpuNs() - cpuStart) / 1e6, sinceStartMs(), className,
                         qPrintable(name), type);
        }
        return handled;
    }

private:
    static QElapsedTimer &started()
    {
        static QElapsedTimer clock = [] {
            QElapsedTimer made;
            made.start();
            return made;
        }();
        return clock;
    }

    static qint64 threadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

    qint64 limitNs_ = 0;
    qint64 busiestNs_ = 0;
    int depth_ = 0;
};
