#pragma once

#include "core/model/Appearance.h"

#include <functional>

// Reads "appearance" and hands it to the installed applier, which sets the palettes of every
// window ("light", "dark", or the desktop's scheme for "system" and anything unknown). The
// window layer installs the applier at start-up (Style::install); without one nothing
// changes. Main thread only.
void applyAppearance();

using AppearanceApplier = std::function<void(Appearance)>;
void setAppearanceApplier(AppearanceApplier applier);
