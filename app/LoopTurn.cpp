#include "app/LoopTurn.h"

#include "platform/ForegroundTurn.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

LoopTurn::LoopTurn()
{
    clock_.start();
    started_ = clock_.nsecsElapsed();
    waited_ = false;
    // An application-wide filter sees every event the main thread handles, before its receiver.
    QCoreApplication::instance()->installEventFilter(this);
    // A pass of the loop begins with one of the two: aboutToBlock when it may wait for events
    // (exec), awake when it only takes what is there (processEvents).
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            waited_ = true;
            ForegroundTurn::end();
        });
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            waited_ = true;
            ForegroundTurn::end();
        });
    }
}

LoopTurn *LoopTurn::instance()
{
    // Parented to the application, so it goes with it; made on the main thread.
    static QPointer<LoopTurn> turn;
    if (!turn) {
        turn = new LoopTurn;
        turn->setParent(QCoreApplication::instance());
    }
    return turn;
}

void LoopTurn::track()
{
    if (QCoreApplication::instance())
        instance();
}

double LoopTurn::elapsedMs()
{
    if (!QCoreApplication::instance())
        return 0;
    LoopTurn *turn = instance();
    return (turn->clock_.nsecsElapsed() - turn->started_) / 1e6;
}

bool LoopTurn::eventFilter(QObject *, QEvent *)
{
    if (waited_) {
        waited_ = false;
        started_ = clock_.nsecsElapsed();
        ForegroundTurn::begin();
    }
    return false;
}
