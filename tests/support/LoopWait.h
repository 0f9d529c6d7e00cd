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

// Runs the event loop until `condition` holds or `limitMs` has passed; true when it holds.
// Looks at it before the first event and then every few milliseconds.
template <typename Condition>
[[nodiscard]] bool until(Condition condition, int limitMs = patience)
{
    if (condition())
        return true;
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
    // What the pass that met the condition posted (a layout to redo, a window event) is taken
    // before the test goes on, and objects let go of meanwhile go, as QTest's waits have it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace LoopWait
