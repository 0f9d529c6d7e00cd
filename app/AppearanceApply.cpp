#include "app/AppearanceApply.h"

#include "core/model/Appearance.h"
#include "core/model/Preferences.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

namespace {
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x1e, 0x1e, 0x1e), base(0x28, 0x28, 0x28), text(0xf2, 0xf2, 0xf2);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x6e, 0x73));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x6e, 0x73));
    return p;
}

QPalette lightPalette()
{
    QPalette p;
    const QColor window(0xf5, 0xf5, 0xf7), text(0x1d, 0x1d, 0x1f);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x00, 0x7a, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
    return p;
}
} // namespace

void applyAppearance()
{
    const auto chosen = appearanceFromRaw(Preferences::string(Preferences::Key::appearance).value_or(""));
    const Appearance appearance = chosen.value_or(Appearance::system);
    switch (appearance) {
    case Appearance::light:
        QGuiApplication::setPalette(lightPalette());
        break;
    case Appearance::dark:
        QGuiApplication::setPalette(darkPalette());
        break;
    case Appearance::system:
        // An empty palette makes the application follow the platform's own again.
        QGuiApplication::setPalette(QPalette());
        break;
    }
}
