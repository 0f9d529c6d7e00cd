#pragma once

#include <QElapsedTimer>
#include <QObject>

// How long the main thread has been busy in the turn of its event loop it is in. Work that is
// cut into slices (results handed back by background threads, a picture painted a few tiles at
// a time) asks before each piece: a turn that already holds a redraw and a paint takes only a
// small piece more, so that no turn keeps the window from its next frame.
//
// A turn begins with the first event the loop hands out after it began a pass, whether it then
// waited for events or found some there. The turns are also told to ForegroundTurn, so that bulk
// work on other threads gives way to a long one.
class LoopTurn : public QObject {
    Q_OBJECT
public:
    // Starts following the turns, if it has not yet. Call on the main thread once the
    // application exists.
    static void track();
    // Milliseconds the main thread has spent in the current turn so far. Call on the main
    // thread; a call before any tracking starts it and reports 0.
    static double elapsedMs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LoopTurn();
    static LoopTurn *instance();

    QElapsedTimer clock_;
    qint64 started_ = 0;
    bool waited_ = true; // a pass of the loop began: the next event begins a turn
};
