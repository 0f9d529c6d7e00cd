#pragma once

// Waiting in a window or model test the way the program itself waits: inside the event loop,
// asleep in its dispatcher whenever there is nothing to handle. (Qt Core only; for the tests that
// run under a Qt application.)
//
// QTest's own waits take what is pending and then sleep outside the loop, so the window's thread
// looks busy in one long turn while it sleeps. Background walks give way to such a turn (see
// ForegroundTurn), so under QTest's waits they kept pausing for a thread that was only asleep,
// and the more the machine was loaded the longer those pauses added up.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace LoopWait {

// How long a test waits for work whose length depends on the machine (a scan, the Space Map's
// walks, a clean, a reply from a local server): far more than any of it takes in a test on a
// busy two-core machine with the sanitizers, so only a run that is broken waits this long.
inline constexpr int patience = 120'000;

// How often a condition is looked at while the loop waits.
inline constexpr int lookEveryMs = 5;

// Counts the events the main thread hands out.
class EventCount : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++count;
        return false;
    }
};

// Runs the event loop until it has nothing left to do at once: what the last events posted (a
// widget hidden asks its parent's layout to be redone, which moves the widgets below it, and so
// on) is all taken, and objects let go of meanwhile go, as QTest's waits have them go. Each round
// takes what is pending and then lets the loop run up to a timer of no interval; the loop has
// settled once a round hands out nothing but that timer's own event.
inline void settle()
{
    EventCount handed;
    QCoreApplication::instance()->installEventFilter(&handed);
    for (int round = 0; round < 100; ++round) {
        handed.count = 0;
        QCoreApplication::processEvents();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        if (handed.count <= 1)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&handed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop until `condition` holds or `limitMs` has passed, then until it settles;
// true when the condition holds. Looks at it before the first event and then every few
// milliseconds.
template <typename Condition>
[[nodiscard]] bool until(Condition condition, int limitMs = patience)
{
    if (condition()) {
        // What the test did last may still have work posted (a page redrawn, a widget hidden
        // whose layout is still to be redone).
        settle();
        return true;
    }
    const QDeadlineTimer deadline(limitMs, Qt::PreciseTimer);
    bool held = false;
    {
        QEventLoop loop;
        QTimer look;
        look.setTimerType(Qt::PreciseTimer);
        look.setInterval(lookEveryMs);
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            held = condition();
            if (held || deadline.hasExpired())
                loop.quit();
        });
        look.start();
        loop.exec();
    }
    settle();
    return held || condition();
}

// Runs the event loop for `ms` milliseconds: for what must have had its chance to happen (or
// must not have happened) after a while, not for work to end.
inline void pause(int ms)
{
    {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    settle();
}

} // namespace LoopWait
