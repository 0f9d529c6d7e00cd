#pragma once

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <functional>

// Work that changes what the window shows, run at a tick of the animation clock no sooner than
// asked: it changes the picture in the same frame as the window's animations of that tick (a
// spinner turning, a shine sweeping), which is then painted once, rather than in a frame of its
// own between theirs. With no other animation running it ticks alone, as a timer of the same
// interval would. Not a motion: it runs whether motion is on or off.
class FrameTick : public QAbstractAnimation {
    Q_OBJECT
public:
    FrameTick(std::function<void()> work, QObject *parent = nullptr);

    // Runs the work at the first tick at least `milliseconds` from now, unless a run is asked
    // for already (that one stands).
    void request(int milliseconds);
    void cancel();
    bool pending() const { return state() == QAbstractAnimation::Running; }

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override;

private:
    std::function<void()> work_;
    QElapsedTimer clock_;
    qint64 due_ = 0;
    bool starting_ = false;
};
