#include "ui/components/PlainButton.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr int symbolGap = 5;
}

PlainButton::PlainButton(const QString &text, std::string_view symbol, Tone tone, QWidget *parent)
    : QAbstractButton(parent)
    , symbol_(symbol)
    , tone_(std::move(tone))
{
    setText(text);
    QAbstractButton::setFont(Type::font(TextStyle::body));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (text.isEmpty())
        setAccessibleName(QString::fromStdString(symbol_));
}

void PlainButton::setFont(const QFont &font)
{
    QAbstractButton::setFont(font);
    updateGeometry();
}

void PlainButton::setSymbolSize(int px)
{
    symbolSize_ = px;
    updateGeometry();
    update();
}

int PlainButton::symbolSide() const
{
    return symbolSize_ > 0 ? symbolSize_ : Symbols::sizeForFont(font().pixelSize() > 0 ? font().pixelSize() : 13);
}

QSize PlainButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal width = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    if (!symbol_.empty())
        width += symbolSide() + (text().isEmpty() ? 0 : symbolGap);
    const qreal height = std::max<qreal>(text().isEmpty() ? 0 : metrics.height(), symbol_.empty() ? 0 : symbolSide());
    return {int(std::ceil(width)) + 2, int(std::ceil(height)) + 2};
}

QColor PlainButton::color() const
{
    return tone_(palette());
}

void PlainButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    else if (isDown())
        painter.setOpacity(0.6);
    const QColor c = color();
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    qreal x = area.left();
    if (!symbol_.empty()) {
        const int side = symbolSide();
        Symbols::paint(painter, QRectF(x, area.center().y() - side / 2.0, side, side), symbol_, c);
        x += side + symbolGap;
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(c);
        painter.drawText(QRectF(x, area.top(), area.right() - x + 1, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }
    if (showsFocusRing(this)) {
        painter.setOpacity(1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::withOpacity(Palette::accent(palette()), 0.6), 1.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
}
