/*
 * Paints one word in two colours on a shared baseline, with sizeHint() and paintEvent() measuring
 * the same stored font.
 */
#include "ui/components/Wordmark.h"

#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
const QString first = QStringLiteral("Sor");
const QString second = QStringLiteral("vane");
} // namespace

Wordmark::Wordmark(qreal points, QWidget *parent)
    : QWidget(parent)
    , font_(Type::system(points, Weight::heavy))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The word is painted rather than held as text, so assistive tools need the name set here.
    setAccessibleName(first + second);
}

QSize Wordmark::sizeHint() const
{
    const QFontMetricsF metrics(font_);
    return {int(std::ceil(metrics.horizontalAdvance(first + second))) + 1, int(std::ceil(metrics.height()))};
}

void Wordmark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font_);
    const QFontMetricsF metrics(font_);
    // drawText() at a point takes the baseline, not the top edge: a height of 24, a line of 23 and
    // an ascent of 18 give 0.5 + 18 = 18.5.
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter.setPen(Palette::primary(palette()));
    painter.drawText(QPointF(0, baseline), first);
    painter.setPen(Tokens::brandRed);
    // The second run starts where the whole word would put it, so kerning stays as one word.
    painter.drawText(QPointF(metrics.horizontalAdvance(first + second) - metrics.horizontalAdvance(second), baseline),
                     second);
}
