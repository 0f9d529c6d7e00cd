#pragma once

#include "ui/style/Palette.h"

#include <QColor>
#include <QPalette>
#include <functional>

// A foreground colour that follows the appearance: computed from the palette in effect each
// time it is painted, so a switch between light and dark needs nothing else.
using Tone = std::function<QColor(const QPalette &)>;

namespace Tones {

inline Tone primary()
{
    return [](const QPalette &p) { return Palette::primary(p); };
}
inline Tone secondary()
{
    return [](const QPalette &p) { return Palette::secondary(p); };
}
inline Tone tertiary()
{
    return [](const QPalette &p) { return Palette::tertiary(p); };
}
inline Tone orange()
{
    return [](const QPalette &p) { return Palette::systemOrange(p); };
}
inline Tone green()
{
    return [](const QPalette &p) { return Palette::systemGreen(p); };
}
inline Tone accent()
{
    return [](const QPalette &p) { return Palette::accent(p); };
}
// One colour in both appearances.
inline Tone fixed(QColor color)
{
    return [color](const QPalette &) { return color; };
}

} // namespace Tones
