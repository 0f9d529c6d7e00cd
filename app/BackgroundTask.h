#pragma once

#include "platform/ThreadPriority.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <utility>

// Runs `work` on a thread of `pool` and hands its result to `apply` on the thread of
// `receiver` (the main thread for the model). Results are applied in the order the tasks
// finish. Whatever `work` throws, a result still comes back: a default-made one. The
// receiver must outlive the pool's tasks (the model waits for its pools when it goes).
template <typename Result>
void runInBackground(QThreadPool &pool, QObject *receiver, std::function<Result()> work,
                     std::function<void(Result)> apply)
{
    pool.start([receiver, work = std::move(work), apply = std::move(apply)]() mutable {
        // Scans keep every core busy; the window's thread must still get one when it draws.
        ThreadPriority::lowerCurrentThread();
        Result result{};
        try {
            result = work();
        } catch (...) {
            result = Result{};
        }
        QMetaObject::invokeMethod(
            receiver, [apply = std::move(apply), result = std::move(result)]() mutable { apply(std::move(result)); },
            Qt::QueuedConnection);
    });
}
