#pragma once

#include "core/model/Appearance.h"

#include <QColor>
#include <QPalette>

// The light and dark palettes and the colours that follow them. Views take these from their
// own palette() (which follows the application's), never from fixed values, so a change of
// appearance (a QEvent::PaletteChange) is all they need to repaint right.
namespace Palette {

QPalette light();
QPalette dark();

// Applies an appearance to the application: light, dark, or for `system` the desktop's
// colour scheme (SystemColorScheme; light when the desktop does not say).
void apply(Appearance appearance);

bool isDark(const QPalette &palette);

// Text and symbol colours: the primary label colour and its lighter levels (primary with
// the alpha of Tokens::secondaryOpacity, tertiaryOpacity, quaternaryOpacity).
QColor primary(const QPalette &palette);
QColor secondary(const QPalette &palette);
QColor tertiary(const QPalette &palette);
QColor quaternary(const QPalette &palette);
// `color` at the secondary/tertiary level, for elements that set their own foreground.
QColor secondaryOf(QColor color);
QColor tertiaryOf(QColor color);

QColor windowBackground(const QPalette &palette);  // page backgrounds
QColor controlBackground(const QPalette &palette); // neutral cards, list backgrounds
QColor buttonBackground(const QPalette &palette);  // secondary buttons: white in light, lifted in dark
QColor separator(const QPalette &palette);         // hairlines (primary at 12 %)
QColor sidebarBackground(const QPalette &palette); // the navigation column, a shade off the page
QColor barBackground(const QPalette &palette);     // bars along a page's edge (the clean bar, toolbar)
QColor accent(const QPalette &palette);            // the system accent (selection, links)

// The platform's named colours for the current appearance.
QColor systemOrange(const QPalette &palette);
QColor systemGreen(const QPalette &palette);
QColor systemRed(const QPalette &palette);

// `color` with its alpha multiplied by `opacity`.
QColor withOpacity(QColor color, qreal opacity);

} // namespace Palette
