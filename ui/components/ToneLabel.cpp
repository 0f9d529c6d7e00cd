/*
 * Colours a plain text label by a named tone or by a fixed colour that overrides it. Both setters
 * and a palette change lead to applyColor(), which reads the surrounding palette and writes the
 * result into the label's own.
 */
#include "ui/components/ToneLabel.h"

#include "ui/style/Palette.h"

#include <QApplication>
#include <QEvent>

ToneLabel::ToneLabel(const QString &text, TextStyle style, Tone tone, QWidget *parent)
    : ToneLabel(text, Type::font(style), tone, parent)
{
}

ToneLabel::ToneLabel(const QString &text, const QFont &font, Tone tone, QWidget *parent)
    : QLabel(text, parent)
    , tone_(tone)
{
    setFont(font);
    // Plain text keeps markup characters in the text from being interpreted.
    setTextFormat(Qt::PlainText);
    applyColor();
}

void ToneLabel::setTone(Tone tone)
{
    tone_ = tone;
    applyColor();
}

void ToneLabel::setFixedColor(std::optional<QColor> color)
{
    // An empty value drops the override and brings the tone's colour back.
    fixed_ = color;
    applyColor();
}

void ToneLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // The label's own setPalette() also raises PaletteChange; the flag keeps that from starting
    // another round.
    if (event->type() == QEvent::PaletteChange && !applying_)
        applyColor();
}

void ToneLabel::applyColor()
{
    // The surrounding palette, not our own: our text role is the one being set here.
    const QPalette around = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    QColor color;
    if (fixed_) {
        color = *fixed_;
    } else {
        switch (tone_) {
        case Tone::primary:
            color = Palette::primary(around);
            break;
        case Tone::secondary:
            color = Palette::secondary(around);
            break;
        case Tone::tertiary:
            color = Palette::tertiary(around);
            break;
        case Tone::orange:
            color = Palette::systemOrange(around);
            break;
        case Tone::green:
            color = Palette::systemGreen(around);
            break;
        case Tone::accent:
            color = Palette::accent(around);
            break;
        }
    }
    QPalette own = palette();
    // When the active and disabled colours are already right, the palette is left untouched, which
    // spares the change event and repaint that setting it would cause.
    if (own.color(QPalette::Active, QPalette::WindowText) == color &&
        own.color(QPalette::Disabled, QPalette::WindowText) == Palette::tertiaryOf(color))
        return;
    applying_ = true;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        own.setColor(group, QPalette::WindowText, color);
    // The disabled colour is derived from the chosen one, so a fixed colour also has its own
    // disabled shade.
    own.setColor(QPalette::Disabled, QPalette::WindowText, Palette::tertiaryOf(color));
    setPalette(own);
    applying_ = false;
}
