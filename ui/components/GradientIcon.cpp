#include "ui/components/GradientIcon.h"

#include "ui/logic/components/ComponentGeometry.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

GradientIcon::GradientIcon(std::string_view symbol, Tokens::Gradient colors, qreal size, QWidget *parent)
    : QWidget(parent)
    , symbol_(symbol)
    , colors_(colors)
    , size_(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GradientIcon::setSymbol(std::string_view symbol)
{
    symbol_ = std::string(symbol);
    update();
}

void GradientIcon::setColors(Tokens::Gradient colors)
{
    colors_ = colors;
    update();
}

void GradientIcon::setTileSize(qreal size)
{
    size_ = size;
    updateGeometry();
    update();
}

int GradientIcon::shadowMargin(qreal size)
{
    const auto g = ComponentGeometry::gradientIcon(size);
    return int(Shadow::extent(g.shadowBlur, QPointF(0, g.shadowOffsetY)));
}

QSize GradientIcon::sizeHint() const
{
    const int side = int(std::ceil(size_)) + 2 * shadowMargin(size_);
    return {side, side};
}

void GradientIcon::paint(QPainter &painter, const QRectF &tile, std::string_view symbol, const Tokens::Gradient &colors)
{
    const auto g = ComponentGeometry::gradientIcon(tile.width());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Shadow::paintRoundedRect(painter, tile, g.cornerRadius,
                             Palette::withOpacity(colors.second, Tokens::gradientIconShadowOpacity), g.shadowBlur,
                             QPointF(0, g.shadowOffsetY));
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, colors.first);
    fill.setColorAt(1, colors.second);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, g.cornerRadius, g.cornerRadius);
    const QRectF symbolRect(tile.center().x() - g.symbolSize / 2, tile.center().y() - g.symbolSize / 2, g.symbolSize,
                            g.symbolSize);
    Symbols::paint(painter, symbolRect, symbol, Qt::white);
    painter.restore();
}

void GradientIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF tile(QPointF((width() - size_) / 2, (height() - size_) / 2), QSizeF(size_, size_));
    paint(painter, tile, symbol_, colors_);
}
