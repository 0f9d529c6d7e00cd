#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
    // How long the calling thread has waited for a core so far (runnable, not running), in
    // milliseconds, from the kernel's scheduler statistics; 0 where they are not kept.
    static double runDelayMs()
    {
        std::FILE *stats = std::fopen("/proc/thread-self/schedstat", "r");
        if (!stats)
            return 0;
        unsigned long long running = 0;
        unsigned long long waiting = 0;
        const int read = std::fscanf(stats, "%llu %llu", &running, &waiting);
        std::fclose(stats);
        return read == 2 ? waiting / 1e6 : 0;
    }

    SlowEventsApplication(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        started();
        if (const char *limit = std::getenv("BENCH_SLOW_EVENTS"))
            limitNs_ = static_cast<qint64>(std::atof(limit) * 1e6);
        totals_ = std::getenv("BENCH_EVENT_TOTALS") != nullptr;
    }

    // With BENCH_EVENT_TOTALS set, the main thread's processor time by receiver (class and
    // object name) and event type, nested events counted in their own rows as well as in the
    // event they ran in, since `startTotals`: where the main thread's work goes.
    void startTotals() { totalsOn_ = true; }
    void stopTotals() { totalsOn_ = false; }
    void printTotals() const
    {
        if (!totals_)
            return;
        std::vector<std::pair<std::string, Total>> rows(totalsByKey_.begin(), totalsByKey_.end());
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second.ns > b.second.ns; });
        std::fprintf(stderr, "%10s %8s %9s  %s\n", "processor", "count", "longest", "receiver, event type");
        for (const auto &[key, total] : rows) {
            if (total.ns < 1'000'000)
                break;
            std::fprintf(stderr, "%8.1f ms %8lld %6.2f ms  %s\n", total.ns / 1e6, static_cast<long long>(total.count),
                         total.longest / 1e6, key.c_str());
        }
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (totals_)
            return notifyCounted(receiver, event);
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
    struct Total {
        qint64 ns = 0;
        qint64 count = 0;
        qint64 longest = 0;
    };

    bool notifyCounted(QObject *receiver, QEvent *event)
    {
        if (!totalsOn_)
            return QApplication::notify(receiver, event);
        const char *className = receiver->metaObject()->className();
        QString name = receiver->objectName();
        if (name.isEmpty() && receiver->parent() && std::strcmp(className, "QTimer") == 0)
            name = QStringLiteral("in ") + QString::fromLatin1(receiver->parent()->metaObject()->className());
        std::string key = std::string(depth_ > 0 ? "  " : "") + className + " \"" + name.toStdString() + "\" " +
                          std::to_string(static_cast<int>(event->type()));
        const qint64 cpuStart = threadCpuNs();
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        const qint64 ns = threadCpuNs() - cpuStart;
        Total &total = totalsByKey_[key];
        total.ns += ns;
        ++total.count;
        total.longest = std::max(total.longest, ns);
        return handled;
    }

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

    bool totals_ = false;
    bool totalsOn_ = false;
    std::map<std::string, Total> totalsByKey_;
    qint64 limitNs_ = 0;
    qint64 busiestNs_ = 0;
    int depth_ = 0;
};
