#include "ui/style/Palette.h"

#include "ui/style/SystemColorScheme.h"
#include "ui/style/Tokens.h"

#include <QGuiApplication>
#include <QToolTip>

namespace {

struct Colors {
    QColor window, base, text, button, accent, light, midlight, mid, dark, shadow;
};

QPalette build(const Colors &c)
{
    QPalette p;
    const auto faded = [&](qreal opacity) { return Palette::withOpacity(c.text, opacity); };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? faded(Tokens::tertiaryOpacity) : c.text;
        p.setColor(group, QPalette::Window, c.window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, c.base);
        p.setColor(group, QPalette::AlternateBase, c.window);
        p.setColor(group, QPalette::ToolTipBase, c.base);
        p.setColor(group, QPalette::ToolTipText, c.text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, c.button);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Highlight, disabled ? faded(Tokens::quaternaryOpacity) : c.accent);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, c.accent);
        p.setColor(group, QPalette::LinkVisited, c.accent);
        p.setColor(group, QPalette::PlaceholderText, faded(Tokens::tertiaryOpacity));
        p.setColor(group, QPalette::Light, c.light);
        p.setColor(group, QPalette::Midlight, c.midlight);
        p.setColor(group, QPalette::Mid, c.mid);
        p.setColor(group, QPalette::Dark, c.dark);
        p.setColor(group, QPalette::Shadow, c.shadow);
    }
    return p;
}

} // namespace

QPalette Palette::light()
{
    return build({Tokens::hex(0xF5F5F7), Qt::white, Tokens::hex(0x1D1D1F), Qt::white, Tokens::hex(0x007AFF), Qt::white,
                  Tokens::hex(0xE5E5EA), Tokens::hex(0xC7C7CC), Tokens::hex(0x8E8E93), Tokens::hex(0x000000, 0x40)});
}

QPalette Palette::dark()
{
    return build({Tokens::hex(0x1C1C1E), Tokens::hex(0x2C2C2E), Tokens::hex(0xF2F2F7), Tokens::hex(0x3A3A3C),
                  Tokens::hex(0x0A84FF), Tokens::hex(0x48484A), Tokens::hex(0x3A3A3C), Tokens::hex(0x2C2C2E),
                  Tokens::hex(0x111113), Tokens::hex(0x000000, 0x80)});
}

void Palette::apply(Appearance appearance)
{
    bool dark = false;
    switch (appearance) {
    case Appearance::light:
        break;
    case Appearance::dark:
        dark = true;
        break;
    case Appearance::system:
        dark = SystemColorScheme::prefersDark();
        break;
    }
    const QPalette wanted = dark ? Palette::dark() : Palette::light();
    if (QGuiApplication::palette() != wanted)
        QGuiApplication::setPalette(wanted);
    // Tooltips keep a palette of their own, the desktop theme's unless set.
    if (QToolTip::palette() != wanted)
        QToolTip::setPalette(wanted);
}

bool Palette::isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor Palette::primary(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::WindowText);
}

QColor Palette::secondary(const QPalette &palette)
{
    return secondaryOf(primary(palette));
}

QColor Palette::tertiary(const QPalette &palette)
{
    return tertiaryOf(primary(palette));
}

QColor Palette::quaternary(const QPalette &palette)
{
    return withOpacity(primary(palette), Tokens::quaternaryOpacity);
}

QColor Palette::secondaryOf(QColor color)
{
    return withOpacity(color, Tokens::secondaryOpacity);
}

QColor Palette::tertiaryOf(QColor color)
{
    return withOpacity(color, Tokens::tertiaryOpacity);
}

QColor Palette::windowBackground(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window);
}

QColor Palette::controlBackground(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Base);
}

QColor Palette::buttonBackground(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Button);
}

QColor Palette::separator(const QPalette &palette)
{
    return withOpacity(primary(palette), Tokens::tintFillOpacity);
}

namespace {
// `over` laid at `opacity` on the opaque `under`.
QColor blend(const QColor &under, const QColor &over, qreal opacity)
{
    const auto mix = [opacity](float a, float b) { return a + (b - a) * float(opacity); };
    return QColor::fromRgbF(mix(under.redF(), over.redF()), mix(under.greenF(), over.greenF()),
                            mix(under.blueF(), over.blueF()));
}
} // namespace

QColor Palette::sidebarBackground(const QPalette &palette)
{
    // A shade towards the text colour: darker in light, lighter in dark, as a sidebar is.
    return blend(windowBackground(palette), primary(palette), 0.04);
}

QColor Palette::barBackground(const QPalette &palette)
{
    return blend(windowBackground(palette), controlBackground(palette), 0.5);
}

QColor Palette::accent(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Highlight);
}

QColor Palette::systemOrange(const QPalette &palette)
{
    return isDark(palette) ? Tokens::hex(0xFF9F0A) : Tokens::hex(0xFF9500);
}

QColor Palette::systemGreen(const QPalette &palette)
{
    return isDark(palette) ? Tokens::hex(0x30D158) : Tokens::hex(0x34C759);
}

QColor Palette::systemRed(const QPalette &palette)
{
    return isDark(palette) ? Tokens::hex(0xFF453A) : Tokens::hex(0xFF3B30);
}

QColor Palette::withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return color;
}
