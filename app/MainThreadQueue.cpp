#include "app/MainThreadQueue.h"

#include <QElapsedTimer>
#include <QMetaObject>

MainThreadQueue::MainThreadQueue(QObject *receiver)
    : receiver_(receiver)
{
}

void MainThreadQueue::post(std::function<void()> work)
{
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
    if (!scheduled_) {
        scheduled_ = true;
        schedule();
    }
}

void MainThreadQueue::schedule()
{
    QMetaObject::invokeMethod(
        receiver_, [this] { drain(); }, Qt::QueuedConnection);
}

void MainThreadQueue::drain()
{
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            if (work_.empty()) {
                scheduled_ = false;
                return;
            }
            if (slice.elapsed() >= sliceMilliseconds) {
                // The rest waits for the next turn, after the timers and paints due by now.
                schedule();
                return;
            }
            work = std::move(work_.front());
            work_.pop_front();
        }
        work();
    }
}
