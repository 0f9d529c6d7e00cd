#include "ui/pages/category/ToneLabel.h"

#include "ui/style/Palette.h"

#include <QApplication>
#include <QEvent>

ToneLabel::ToneLabel(Tone tone, const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , tone_(tone)
{
    applyTone();
}

void ToneLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applying_)
        applyTone();
}

void ToneLabel::applyTone()
{
    if (tone_ == Tone::primary)
        return;
    applying_ = true;
    QPalette palette = QApplication::palette();
    const QColor tone = Palette::secondary(palette);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, tone);
    setPalette(palette);
    applying_ = false;
}
