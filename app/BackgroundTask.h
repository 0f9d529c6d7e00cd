#pragma once

#include "app/WorkArena.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// Makes `pool`'s threads now, from one of its own threads, and keeps them for good. A pool makes
// a thread when a task is started and none is idle, on the thread that starts it: a scan starts
// a dozen tasks at once from the main thread, which would map and guard a dozen stacks there
// (milliseconds of the main thread on every scan). Each making task waits a moment for the others
// so that each gets a thread of its own, but never for long: tasks started meanwhile may hold
// threads for as long as they like.
inline void keepThreads(QThreadPool &pool)
{
    struct Started {
        std::mutex mutex;
        std::condition_variable all;
        int count = 0;
    };
    pool.setExpiryTimeout(-1);
    const int count = pool.maxThreadCount();
    auto started = std::make_shared<Started>();
    auto arrive = [started, count] {
        std::unique_lock lock(started->mutex);
        if (++started->count >= count)
            started->all.notify_all();
        started->all.wait_for(lock, std::chrono::milliseconds(200), [&] { return started->count >= count; });
    };
    pool.start([&pool, arrive, count] {
        for (int i = 1; i < count; ++i)
            pool.start(arrive);
        arrive();
    });
}

// Runs `work` on a thread of `pool`, inside `arena`'s limit, and hands its result to `apply` on
// the thread of `receiver` (the main thread for the model). Results are applied in the order the
// tasks finish. Whatever `work` throws, a result still comes back: a default-made one. The
// receiver and the arena must outlive the pool's tasks (the model waits for its pools when it
// goes).
template <typename Result>
void runInBackground(QThreadPool &pool, WorkArena &arena, QObject *receiver, std::function<Result()> work,
                     std::function<void(Result)> apply)
{
    pool.start([&arena, receiver, work = std::move(work), apply = std::move(apply)]() mutable {
        Result result{};
        try {
            result = arena.run(work);
        } catch (...) {
            result = Result{};
        }
        QMetaObject::invokeMethod(
            receiver, [apply = std::move(apply), result = std::move(result)]() mutable { apply(std::move(result)); },
            Qt::QueuedConnection);
    });
}
