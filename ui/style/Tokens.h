#pragma once

// Sorvane's design tokens: the one place where the window's fixed colours and lengths live.
// No view writes a colour, a font size or a spacing of its own; it reads them here.
//
// Where things are:
//   ui/style/Tokens.h     (this file) brand and named colours, gradients, the safety colours,
//                         the Space Map palette, opacities, spacing, radii and metrics.
//   ui/style/Palette.h    colours that follow light/dark: Palette::primary/secondary/tertiary/
//                         quaternary(palette), controlBackground, windowBackground, separator,
//                         systemOrange/Green/Red; Palette::light()/dark(); Palette::isDark().
//   ui/style/TypeScale.h  Type::font(TextStyle[, Weight]) for the named text styles,
//                         Type::system(points, Weight) for "the system font at N points".
//   ui/style/Symbols.h    Symbols::pixmap(name, px, colour, dpr) and Symbols::paint(...): the
//                         system symbol names ("gearshape.fill") drawn from embedded SVGs.
//   ui/style/SymbolTable.h  the symbol name -> bootstrap-icons file table (add rows there).
//   ui/style/Motion.h     Motion::enabled()/setEnabled(), Motion::start(animation).
//   ui/style/Shadow.h     Shadow::paintRoundedRect(...): cached blurred drop shadows.
//   ui/style/Style.h      Style::install(): fonts, the application style, the appearance hook.
//   ui/style/SorvaneStyle.h  Fusion with the thin scroll bars, for every scroll area.
//
// Lengths are logical pixels: one point of the design is one logical pixel here.

#include "core/model/Category.h"
#include "ui/logic/SafetyPresentation.h"

#include <QColor>
#include <array>
#include <cstdint>

namespace Tokens {

// An opaque colour from 0xRRGGBB, optionally with an alpha byte.
constexpr QColor hex(std::uint32_t rgb, int alpha = 255)
{
    return QColor(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff), alpha);
}

// A two-stop gradient, first colour then second (leading to trailing, or top-left to
// bottom-right for tiles). The shadow of a gradient element takes `second`.
struct Gradient {
    QColor first;
    QColor second;
    bool operator==(const Gradient &) const = default;
};

// Brand and shared named colours.
inline constexpr QColor accentStart = hex(0x0EA5E9);
inline constexpr QColor accentEnd = hex(0x0D9488);
inline constexpr Gradient accent{accentStart, accentEnd}; // default of GradientButton, hero, ring
inline constexpr QColor brandCyan = hex(0x06B6D4);
inline constexpr QColor brandBlue = hex(0x0369A1);
// The brand blue as text on dark: the Space Map's active crumb, on its cyan capsule (brandCyan at
// crumbFillOpacity over the dark page), reads at 1.95:1 in brandBlue and 5.4:1 in this lighter
// tint of it; light keeps brandBlue (4.5:1).
inline constexpr QColor brandBlueOnDark = hex(0x38BDF8);
inline constexpr qreal crumbFillOpacity = 0.22; // brandCyan behind the active crumb
inline constexpr Gradient brandCyanBlue{brandCyan, brandBlue};
inline constexpr QColor brandRed = hex(0xEF4444); // the magnet, the "vane" of the wordmark, update badge
inline constexpr QColor success = hex(0x10B981);
inline constexpr QColor warning = hex(0xF59E0B);
inline constexpr QColor danger = hex(0xEF4444);
inline constexpr QColor greyStart = hex(0x8E9EAB);
inline constexpr QColor greyEnd = hex(0x5D6D7E);
inline constexpr Gradient grey{greyStart, greyEnd}; // others tile, system node, Settings icon
inline constexpr QColor otherUsed = hex(0x94A3B8);  // the storage bar's "Other used"
inline constexpr QColor stale = hex(0x2F80ED);      // "not used recently": stale tags and the stale pick

// The safety levels' colours. They belong to the level's whole presentation (label, symbol,
// description), SafetyPresentation in ui/logic; these are its colours as QColor, not copies.
constexpr QColor safetyColor(Safety safety)
{
    const RgbColor c = presentation(safety).color;
    return QColor(c.red, c.green, c.blue);
}
inline constexpr QColor safe = safetyColor(Safety::safe);
inline constexpr QColor caution = safetyColor(Safety::caution);
inline constexpr QColor review = safetyColor(Safety::review);

// The Space Map palette: twelve gradients, entry i takes pair i mod 12.
inline constexpr std::array<Gradient, 12> spaceMapPalette{{
    {hex(0x0EA5E9), hex(0x0369A1)},
    {hex(0x14B8A6), hex(0x0F766E)},
    {hex(0xEC4899), hex(0xBE185D)},
    {hex(0xFF5F6D), hex(0xE5484D)},
    {hex(0xF7971E), hex(0xE8710A)},
    {hex(0xF2C94C), hex(0xE0A800)},
    {hex(0x38EF7D), hex(0x11998E)},
    {hex(0x00C9A7), hex(0x009E85)},
    {hex(0x56CCF2), hex(0x2F80ED)},
    {hex(0x84CC16), hex(0x4D7C0F)},
    {hex(0x3B82F6), hex(0x1D4ED8)},
    {hex(0xFA709A), hex(0xE04E7A)},
}};
// The Space Map's Move-to-Trash button: red deepening to a darker red.
inline constexpr QColor dangerDeep = hex(0xDC2626);
inline constexpr Gradient moveToTrash{danger, dangerDeep};

// Opacities the components apply to a tint.
inline constexpr qreal tintFillOpacity = 0.12;   // card fill and border, spec chips
inline constexpr qreal tagFillOpacity = 0.18;    // Tag capsule
inline constexpr qreal trackOpacity = 0.08;      // SizeBar track (primary colour)
inline constexpr qreal secondaryOpacity = 0.55;  // secondary text = primary at this alpha
inline constexpr qreal tertiaryOpacity = 0.30;   // tertiary text
inline constexpr qreal quaternaryOpacity = 0.18; // quaternary fills
inline constexpr qreal pressedOpacity = 0.8;     // GradientButton while pressed
inline constexpr qreal pressedScale = 0.98;

// Spacing and padding.
inline constexpr int pagePadding = 24;
inline constexpr int cardPadding = 16;
inline constexpr int sectionSpacing = 16;
inline constexpr int defaultSpacing = 8; // the layout's "default spacing"
inline constexpr int tagPaddingH = 7;
inline constexpr int tagPaddingV = 2;
inline constexpr int tagSpacing = 3;
inline constexpr int buttonPaddingH = 18;
inline constexpr int buttonPaddingV = 10;

// Corner radii.
inline constexpr qreal cardRadius = 16;
inline constexpr qreal gradientIconRadiusRatio = 0.26; // of the tile's side

// Shadows: colour opacity, blur radius and downward offset.
inline constexpr qreal gradientIconShadowOpacity = 0.35;
inline constexpr qreal gradientIconShadowBlurRatio = 0.12;   // of the side
inline constexpr qreal gradientIconShadowOffsetRatio = 0.05; // of the side
inline constexpr qreal buttonShadowOpacity = 0.40;
inline constexpr qreal buttonShadowBlur = 8;
inline constexpr qreal buttonShadowOffset = 3;
inline constexpr qreal brandShadowOpacity = 0.12;
inline constexpr qreal brandShadowBlurRatio = 0.05;
inline constexpr qreal brandShadowOffsetRatio = 0.03;

// The window shell: the sidebar's warm disk bar (nearly full), the fills of its rows, and the
// sheets' dimmed backdrop and panel.
inline constexpr Gradient warm{hex(0xF7971E), hex(0xFF4E50)};
inline constexpr qreal selectedFillOpacity = 0.18; // accent behind the shown sidebar row
inline constexpr qreal neutralFillOpacity = 0.06;  // primary behind the Settings row otherwise
inline constexpr qreal sidebarRowRadius = 6;
inline constexpr qreal settingsRowRadius = 8;
inline constexpr qreal sheetBackdropOpacity = 0.35; // black over the window
inline constexpr qreal sheetRadius = 12;
inline constexpr qreal sheetShadowOpacity = 0.30;
inline constexpr qreal sheetShadowBlur = 24;
inline constexpr qreal sheetShadowOffset = 8;

// Category pages: the opacities of the header card, the banner, the selection bar and the item
// rows over their colours.
inline constexpr qreal categoryHeaderShadowOpacity = 0.30;
inline constexpr qreal categoryHeaderShadowBlur = 12;
inline constexpr qreal categoryHeaderShadowOffset = 6;
inline constexpr qreal categoryHeaderTileOpacity = 0.20; // white behind the symbol
inline constexpr qreal categoryHeaderBlurbOpacity = 0.90;
inline constexpr qreal categoryHeaderFiguresOpacity = 0.85;
inline constexpr qreal bannerBorderOpacity = 0.30;
inline constexpr qreal selectionBarBorderOpacity = 0.08; // primary colour
inline constexpr qreal selectionBarShadowOpacity = 0.06; // black
inline constexpr qreal selectionBarShadowBlur = 6;
inline constexpr qreal selectionBarShadowOffset = 2;
inline constexpr qreal rowSelectedFillOpacity = 0.10;   // the category colour
inline constexpr qreal rowSelectedBorderOpacity = 0.45; // the category colour
inline constexpr qreal rowBorderOpacity = 0.07;         // primary colour

// Colours and opacities of single views.
inline constexpr QColor resultTint = hex(0x38EF7D);    // the result card and its seal
inline constexpr QColor insightsTitle = hex(0xE8A400); // the Insights card's bulb and title
inline constexpr qreal heroShadowOpacity = 0.06;       // black under the overview's hero card
inline constexpr qreal toggleOffOpacity = 0.16;        // primary colour of a switch's track when off
inline constexpr qreal toggleKnobEdgeOpacity = 0.16;   // black around a switch's white knob
// The built-in file icons, for desktops without an icon theme: a blue folder, a sheet of paper.
inline constexpr QColor builtInFolderBack = hex(0x5AA9E6);
inline constexpr QColor builtInFolderFront = hex(0x7CC0F2);
inline constexpr QColor builtInPaper = hex(0xF8F9FA);
inline constexpr QColor builtInPaperEdge = hex(0xB8BEC6);
inline constexpr QColor builtInPaperFold = hex(0xDDE1E6);
// The overview's picture of the computer: brushed metal (stand, foot, chin) in each appearance,
// a dark bezel with its camera, and the white light on the screen.
struct ComputerMetal {
    Gradient stand; // top to bottom
    QColor foot;
    Gradient chin; // top to bottom
};
inline constexpr ComputerMetal computerMetalLight{
    {hex(0xB9BEC6), hex(0xD7DBE0)}, hex(0xC9CDD3), {hex(0xDDE1E6), hex(0xC3C8CF)}};
inline constexpr ComputerMetal computerMetalDark{
    {hex(0x8A9099), hex(0x6B717A)}, hex(0x9AA0A8), {hex(0xA7ADB5), hex(0x8D939B)}};
inline constexpr Gradient computerBezel{hex(0x2A2E35), hex(0x17191D)}; // top to bottom
inline constexpr QColor computerCamera = hex(0x3A3F47);
inline constexpr qreal computerShadowOpacity = 0.12; // black
inline constexpr qreal computerHillOpacity = 0.18;   // white over the wallpaper
inline constexpr qreal computerGlintOpacity = 0.275; // white at the screen's top-left corner

// The appearance cards' small pictures of a light and a dark window.
struct MiniWindow {
    QColor background;
    QColor card;
    QColor text; // the grey bars that stand for text
};
inline constexpr MiniWindow miniWindowLight{hex(0xF5F5F7), hex(0xFFFFFF), hex(0xD1D1D6)};
inline constexpr MiniWindow miniWindowDark{hex(0x1C1C1E), hex(0x2C2C2E), hex(0x48484A)};
inline constexpr QColor miniWindowAccent = hex(0x11998E); // the selected row in both

// The Settings tab bar's selected segment: a raised white tile in light, a faint one in dark.
inline constexpr qreal segmentShadowOpacityLight = 40.0 / 255; // black
inline constexpr qreal segmentShadowOpacityDark = 90.0 / 255;
inline constexpr qreal segmentFillOpacityDark = 0.16; // white
inline constexpr qreal segmentPressedOpacity = 0.06;  // primary colour

// The secondary button (the bordered one beside a gradient button, and every other plain
// push button): padding around its label at the regular and the small size, its corners, and
// the primary colour's opacities over its fill for the border and the hover and pressed states.
inline constexpr int secondaryButtonPaddingH = 14;
inline constexpr int secondaryButtonPaddingV = 6;
inline constexpr int secondaryButtonSmallPaddingH = 10;
inline constexpr int secondaryButtonSmallPaddingV = 4;
inline constexpr int secondaryButtonMinWidth = 80; // regular size only, so "OK" is not a stub
inline constexpr int secondaryButtonSymbolGap = 5;
inline constexpr qreal secondaryButtonRadius = 7;
inline constexpr qreal secondaryButtonSmallRadius = 6;
inline constexpr qreal secondaryButtonLargeRadius = 8;
inline constexpr qreal secondaryButtonBorderOpacity = 0.16;
inline constexpr int secondaryButtonLip = 1;             // a shade under the lower edge
inline constexpr qreal secondaryButtonLipOpacity = 0.10; // black
inline constexpr qreal secondaryButtonHoverOpacity = 0.05;
inline constexpr qreal secondaryButtonPressedOpacity = 0.12;
inline constexpr qreal secondaryButtonDefaultFillOpacity = 0.12;   // accent, on the default button
inline constexpr qreal secondaryButtonDefaultBorderOpacity = 0.70; // accent
// Flat tool buttons (the toolbar's Rescan): no field at rest, a rounded tint of the primary
// colour under the pointer and while pressed.
inline constexpr qreal toolButtonRadius = 6;
inline constexpr qreal toolButtonHoverOpacity = 0.07;
inline constexpr qreal toolButtonPressedOpacity = 0.14;
inline constexpr qreal disabledOpacity = 0.45; // a disabled control, drawn whole
inline constexpr qreal focusRingWidth = 2;     // accent, along a control's edge
inline constexpr qreal focusRingOpacity = 0.6; // of the accent colour

// Scroll bars: a strip `scrollBarExtent` wide with no arrows and no groove; the handle is a
// capsule `scrollHandleWidth` wide that widens to `scrollHandleHoverWidth` while the pointer is
// over the strip, in the primary colour at these opacities.
inline constexpr int scrollBarExtent = 12;
inline constexpr qreal scrollHandleWidth = 6;
inline constexpr qreal scrollHandleHoverWidth = 10;
inline constexpr int scrollHandleInset = 2; // from both ends of the strip
inline constexpr int scrollHandleMinLength = 28;
inline constexpr qreal scrollHandleOpacity = 0.28;
inline constexpr qreal scrollHandleHoverOpacity = 0.42;
inline constexpr qreal scrollHandlePressedOpacity = 0.55;
inline constexpr int scrollHandleWidenMs = 120;

// Popups in windows of their own (menus, drop-down lists, tooltips): the card's fill and border
// on rounded corners over a soft black shadow, and the item under the pointer on a rounded tint
// of the brand colour.
inline constexpr qreal popupRadius = 10;
inline constexpr int popupPadding = 5; // between the border and the items
inline constexpr qreal popupShadowOpacity = 0.22;
inline constexpr qreal popupShadowBlur = 8;
inline constexpr qreal popupShadowOffset = 2;
inline constexpr qreal popupItemRadius = 6;
inline constexpr qreal popupHighlightOpacity = 0.20; // accentStart
inline constexpr int popupSeparatorInset = 10;
inline constexpr int menuBarItemInsetV = 2; // a menu bar title's tint, from the bar's top and bottom
inline constexpr qreal toolTipRadius = 6;
inline constexpr int toolTipPaddingH = 8;
inline constexpr int toolTipPaddingV = 4;
inline constexpr qreal toolTipShadowOpacity = 0.18;
inline constexpr qreal toolTipShadowBlur = 4;
inline constexpr qreal toolTipShadowOffset = 1;

// Fixed sizes.
inline constexpr int sheetWidth = 560;
inline constexpr int brandMarkHeaderSize = 38;

// The model's colours as QColor.
inline QColor color(RgbColor c)
{
    return QColor(c.red, c.green, c.blue);
}
// A category's two gradient colours (Category::gradient always has two).
inline Gradient gradient(Category category)
{
    const std::vector<RgbColor> colors = ::gradient(category);
    if (colors.empty())
        return grey;
    return {color(colors.front()), color(colors.back())};
}

} // namespace Tokens
