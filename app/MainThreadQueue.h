#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

// Work that background threads hand back to the main thread, run there in the order it was
// handed back. A burst of results (a folder of a hundred thousand files measured at once) is
// worked off in slices of a few milliseconds, so the event loop turns between slices and the
// window keeps drawing and answering; posting every result as its own queued call would run
// them all in one pass of the loop. Results that trickle in are gathered for a moment, so the
// main thread wakes a few hundred times a second for them rather than once for each.
class MainThreadQueue {
public:
    // `receiver` lives on the main thread and outlives every post (the model waits for its
    // worker threads before it goes).
    explicit MainThreadQueue(QObject *receiver);
    MainThreadQueue(const MainThreadQueue &) = delete;
    MainThreadQueue &operator=(const MainThreadQueue &) = delete;

    // Any thread: queues `work` to run on the receiver's thread.
    void post(std::function<void()> work);

    // How long one slice may run before the rest waits for the next turn of the event loop.
    static constexpr int sliceMilliseconds = 2;
    // A slice also ends once the turn of the loop it runs in has been this busy (a redraw and
    // a paint before it), after one piece of work.
    static constexpr double busyTurnMilliseconds = 4;
    // Once the queue has run dry after some work, work handed back within this long waits
    // for the next look instead of waking the main thread itself.
    static constexpr int gatherMilliseconds = 2;

private:
    void drain();
    void schedule();

    QObject *receiver_;
    std::mutex mutex_;
    std::deque<std::function<void()>> work_;  // handed back, not yet taken (under mutex_)
    std::deque<std::function<void()>> taken_; // taken by the main thread, older than all of work_
    bool scheduled_ = false;                  // a drain is on its way: posted, or the continuation below
    QTimer continuation_;                     // the next slice of a backlog, or the next look
};
