#pragma once

// Reads "appearance" and applies it to every window: "light" and "dark" set a light or
// dark palette, anything else restores the platform's own. Main thread only.
void applyAppearance();
