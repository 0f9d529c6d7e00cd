#include "ui/style/FrameTick.h"

FrameTick::FrameTick(std::function<void()> work, QObject *parent)
    : QAbstractAnimation(parent)
    , work_(std::move(work))
{
    clock_.start();
}

void FrameTick::request(int milliseconds)
{
    if (pending())
        return;
    due_ = clock_.elapsed() + std::max(0, milliseconds);
    // Starting an animation brings it up to date at once, inside start(): that is not a tick.
    starting_ = true;
    start();
    starting_ = false;
}

void FrameTick::cancel()
{
    stop();
}

void FrameTick::updateCurrentTime(int)
{
    if (starting_ || clock_.elapsed() < due_)
        return;
    stop();
    work_();
}
