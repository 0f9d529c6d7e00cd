#include "ui/style/Motion.h"

#include <QVariantAnimation>
#include <atomic>

namespace {
std::atomic<bool> motionOn{true};
}

bool Motion::enabled()
{
    return motionOn.load();
}

void Motion::setEnabled(bool on)
{
    motionOn.store(on);
}

int Motion::duration(int milliseconds)
{
    return enabled() ? milliseconds : 0;
}

void Motion::start(QVariantAnimation *animation, int milliseconds)
{
    animation->stop();
    animation->setDuration(duration(milliseconds));
    animation->start();
    // A zero-length animation settles on start, but make the end explicit either way.
    if (!enabled() && animation->state() != QAbstractAnimation::Stopped) {
        animation->setCurrentTime(animation->totalDuration());
        animation->stop();
    }
}
