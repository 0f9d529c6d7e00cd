/*
 * Measures and paints one text in either of two modes, one elided line or wrapped lines. The mode
 * chosen in the constructor decides the size policy, the size hints, heightForWidth and the way
 * paintEvent draws. Measuring and painting wrapped text share wrapFlags, so that the lines break
 * at the same places in both.
 */
#include "ui/pages/overview/TextBlock.h"

#include "ui/style/Palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr int wrapFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
}

TextBlock::TextBlock(const QString &text, const QFont &font, Tone tone, Wrap wrap, QWidget *parent)
    : QWidget(parent)
    , text_(text)
    , font_(font)
    , tone_(tone)
    , wrap_(wrap)
{
    // Wrapped text must be free to take the height its width asks for: a fixed vertical policy
    // would cap it at the one-line height of its preferred width.
    QSizePolicy policy(QSizePolicy::Preferred, wrap == Wrap::wrap ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrap == Wrap::wrap);
    setSizePolicy(policy);
    // Mouse events go to the widget beneath, so the text does not block its clicks or hover.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TextBlock::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    updateGeometry();
    update();
}

// Passing no colour returns the text to the palette colour of its tone. The size does not depend
// on the colour, so a repaint is enough.
void TextBlock::setColor(std::optional<QColor> color)
{
    color_ = color;
    update();
}

QSize TextBlock::sizeHint() const
{
    const QFontMetricsF metrics(font_);
    const int lineHeight = static_cast<int>(std::ceil(metrics.height()));
    if (wrap_ == Wrap::oneLine)
        return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))), lineHeight};
    // Wrapped text prefers a comfortable measure; the layout gives it its real
    // width.
    const int preferred = std::min(480, static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))));
    // A text 900 wide asks for 480 and the height of its wrapped lines; one 200 wide asks for 200.
    return {preferred, heightForWidth(preferred)};
}

QSize TextBlock::minimumSizeHint() const
{
    const QFontMetricsF metrics(font_);
    const int lineHeight = static_cast<int>(std::ceil(metrics.height()));
    // A single line may shrink to nothing because painting elides it.
    if (wrap_ == Wrap::oneLine)
        return {0, lineHeight};
    return {40, lineHeight};
}

int TextBlock::heightForWidth(int width) const
{
    const QFontMetricsF metrics(font_);
    // Empty text still takes the height of one line, so the layout does not jump when text
    // arrives.
    if (wrap_ == Wrap::oneLine || text_.isEmpty())
        return static_cast<int>(std::ceil(metrics.height()));
    // The height of 1e6 leaves room for any number of lines in practice, and the width is kept at
    // 1 or more for layouts that ask with zero.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1, width), 1e6), wrapFlags, text_);
    return static_cast<int>(std::ceil(std::max(bounds.height(), metrics.height())));
}

void TextBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font_);
    QColor color = color_.value_or(Palette::primary(palette()));
    // The tone counts only when no fixed colour is set; the primary tone is already covered by the
    // fallback above.
    if (!color_) {
        if (tone_ == Tone::secondary)
            color = Palette::secondary(palette());
        else if (tone_ == Tone::tertiary)
            color = Palette::tertiary(palette());
    }
    painter.setPen(color);
    if (wrap_ == Wrap::wrap) {
        painter.drawText(rect(), wrapFlags, text_);
        return;
    }
    const QFontMetricsF metrics(font_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text_, Qt::ElideRight, width()));
}
