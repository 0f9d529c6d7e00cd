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
    // Qt reports a value only when it differs from the last one, so an animation run again
    // that jumps straight to the end it already showed would report nothing.
    bool delivered = false;
    const auto watch = QObject::connect(animation, &QVariantAnimation::valueChanged, [&] { delivered = true; });
    animation->stop();
    animation->setDuration(duration(milliseconds));
    animation->start();
    // A zero-length animation settles on start, but make the end explicit either way.
    if (!enabled() && animation->state() != QAbstractAnimation::Stopped) {
        animation->setCurrentTime(animation->totalDuration());
        animation->stop();
    }
    QObject::disconnect(watch);
    if (!enabled() && !delivered)
        emit animation->valueChanged(animation->endValue());
}
