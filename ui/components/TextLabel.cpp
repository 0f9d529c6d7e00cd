#include "ui/components/TextLabel.h"

#include "ui/style/Palette.h"

#include <QEvent>
#include <QGuiApplication>

TextLabel::TextLabel(const QString &text, TextStyle style, Weight weight, Level level, QWidget *parent)
    : QLabel(text, parent)
    , level_(level)
{
    setFont(Type::font(style, weight));
    applyColor();
}

TextLabel::TextLabel(const QString &text, TextStyle style, Level level, QWidget *parent)
    : TextLabel(text, style, Type::defaultWeight(style), level, parent)
{
}

void TextLabel::setLevel(Level level)
{
    level_ = level;
    applyColor();
}

void TextLabel::setColor(std::optional<QColor> color)
{
    color_ = color;
    applyColor();
}

void TextLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) && !applying_)
        applyColor();
}

void TextLabel::applyColor()
{
    // The primary colour comes from the surroundings, not from this label's own palette,
    // whose text colour is the one set here.
    const QPalette around = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
    QColor color = color_.value_or(Palette::primary(around));
    if (!color_) {
        if (level_ == Level::secondary)
            color = Palette::secondary(around);
        else if (level_ == Level::tertiary)
            color = Palette::tertiary(around);
    }
    QPalette own = palette();
    if (own.color(QPalette::WindowText) == color && own.color(QPalette::Text) == color)
        return;
    applying_ = true;
    own.setColor(QPalette::WindowText, color);
    own.setColor(QPalette::Text, color);
    setPalette(own);
    applying_ = false;
}
