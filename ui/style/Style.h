#pragma once

#include <optional>

// Sets the application up in the house style: registers the embedded fonts and makes Inter
// (body style) the application font and the caption style the tooltips' font, uses the Fusion style for stock controls
// with Sorvane's thin scroll bars (SorvaneStyle), rings controls only where the keyboard brought the focus
// (FocusOrigin), and makes applyAppearance() apply Sorvane's light/dark palettes (also
// whenever "appearance" changes through Preferences::set). Call once after the QApplication exists, before any window.
namespace Style {

struct Options {
    // Follow the desktop portal's colour scheme for the "system" appearance. Off in tests
    // and screenshots, which must not depend on the desktop they run on.
    bool followDesktopScheme = true;
    // Draw popups see-through with their shadows (true), cut to their shape (false), or as the
    // desktop allows (unset). Screenshots, taken without a compositor, show them as a
    // compositing desktop does.
    std::optional<bool> translucentPopups;
};

void install(Options options);
inline void install()
{
    install(Options{});
}

// Registers the embedded fonts once (install does it too); true when Inter is available.
bool loadFonts();

} // namespace Style
