#include "app/MainThreadQueue.h"

#include "app/LoopTurn.h"

#include <QCoreApplication>
#include <QMetaObject>

MainThreadQueue::MainThreadQueue(QObject *receiver)
    : receiver_(receiver)
{
    continuation_.setObjectName(QStringLiteral("mainThreadQueue.continuation"));
    continuation_.setSingleShot(true);
    QObject::connect(&continuation_, &QTimer::timeout, receiver_, [this] { drain(); });
    // Slices end early in a busy turn: the turns are followed from now on, not from the first.
    if (QCoreApplication::instance() && receiver_->thread() == QCoreApplication::instance()->thread())
        LoopTurn::track();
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
    // One look at the clock a piece: the slice's time is the turn's time since the slice began
    // (a drain runs within one turn), as a burst of results is pieces of a microsecond beside
    // which every clock read weighs, while one piece may take milliseconds (a big listing).
    const double turnAtStart = LoopTurn::elapsedMs();
    for (std::size_t done = 0;; ++done) {
        if (taken_.empty()) {
            // Everything handed back so far, taken in one go: the lock is the workers' way in,
            // and a main thread taking it item by item would keep meeting them there (and
            // wait for one that lost its core while holding it).
            std::lock_guard lock(mutex_);
            if (work_.empty()) {
                if (done == 0) {
                    scheduled_ = false;
                    return;
                }
                // Run dry after some work: more is likely on its way (a walk of many small
                // files hands back a result every few microseconds). Rather than being woken
                // for each, the main thread looks again in a moment and takes what gathered
                // meanwhile; a look that finds nothing stops looking.
                continuation_.start(gatherMilliseconds);
                return;
            }
            taken_.swap(work_);
        }
        // At least one piece of work a turn, so results keep coming however busy the window is.
        if (done > 0) {
            const double turn = LoopTurn::elapsedMs();
            if (turn - turnAtStart >= sliceMilliseconds || turn >= busyTurnMilliseconds) {
                // The rest waits for the next turn. A timer, not a posted call: while posted
                // events keep coming the loop runs no timers (animations, the window's own
                // timed redraws), and a backlog reposting itself would hold them off until it
                // was all worked off.
                continuation_.start(0);
                return;
            }
        }
        std::function<void()> work = std::move(taken_.front());
        taken_.pop_front();
        work();
    }
}
