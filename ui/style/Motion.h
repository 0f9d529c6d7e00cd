#pragma once

class QVariantAnimation;

// One switch for every animation of the window. When off (tests, screenshots), animations
// jump to their end at once, so what a test or a picture sees is the settled state.
namespace Motion {

bool enabled();
void setEnabled(bool on);

// The duration to use for an animation of `milliseconds`: 0 while motion is off.
int duration(int milliseconds);

// Starts `animation` over `milliseconds`. While motion is off it ends before this returns:
// its end value is delivered through valueChanged and finished() is emitted.
void start(QVariantAnimation *animation, int milliseconds);

} // namespace Motion
