#pragma once

#include "app/WorkArena.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <utility>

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
