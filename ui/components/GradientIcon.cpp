/*
 * Draws a symbol on a rounded gradient tile with a coloured shadow. As a widget it splits the
 * work: paintEvent() draws the tile, and a ShadowUnderlay draws the shadow in the room around it.
 * Other painters get both in one call from paint(). The measurements come from ComponentGeometry
 * by tile size, so the shadow's reach must be renewed whenever size_ changes.
 */
#include "ui/components/GradientIcon.h"

#include "ui/components/ShadowUnderlay.h"
#include "ui/logic/components/ComponentGeometry.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace {
QMargins reachOf(qreal size)
{
    const int m = GradientIcon::shadowMargin(size);
    return {m, m, m, m};
}
} // namespace

GradientIcon::GradientIcon(std::string_view symbol, Tokens::Gradient colors, qreal size, QWidget *parent)
    : QWidget(parent)
    , symbol_(symbol)
    , colors_(colors)
    , size_(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    shadow_ = new ShadowUnderlay(this, reachOf(size_), [this](QPainter &painter, const QRectF &piece) {
        // The callback reads size_ and colors_ at paint time, so later changes need no new
        // callback, only an update.
        paintShadow(painter, tileIn(piece), colors_);
    });
}

GradientIcon::~GradientIcon()
{
    // The callback uses this object's members, so the underlay must not outlive them.
    delete shadow_;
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
    // The shadow takes its tint from the second colour, and the widget's own update() does not
    // repaint the underlay.
    if (shadow_)
        shadow_->update();
}

void GradientIcon::setTileSize(qreal size)
{
    size_ = size;
    updateGeometry();
    update();
    // A new size changes how far the shadow extends, so the underlay needs new margins and not
    // just a repaint.
    if (shadow_)
        shadow_->setReach(reachOf(size_));
}

int GradientIcon::shadowMargin(qreal size)
{
    const auto g = ComponentGeometry::gradientIcon(size);
    return int(Shadow::extent(g.shadowBlur, QPointF(0, g.shadowOffsetY)));
}

QSize GradientIcon::sizeHint() const
{
    const int side = int(std::ceil(size_));
    return {side, side};
}

void GradientIcon::paint(QPainter &painter, const QRectF &tile, std::string_view symbol, const Tokens::Gradient &colors)
{
    // The shadow goes first so that the tile covers its middle. It falls outside `tile`, so a
    // caller has to leave shadowMargin() free around it.
    paintShadow(painter, tile, colors);
    paintTile(painter, tile, symbol, colors);
}

void GradientIcon::paintShadow(QPainter &painter, const QRectF &tile, const Tokens::Gradient &colors)
{
    // Corner radius, blur and offset follow the width alone; the tile is taken to be square.
    const auto g = ComponentGeometry::gradientIcon(tile.width());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Shadow::paintRoundedRect(painter, tile, g.cornerRadius,
                             Palette::withOpacity(colors.second, Tokens::gradientIconShadowOpacity), g.shadowBlur,
                             QPointF(0, g.shadowOffsetY));
    painter.restore();
}

void GradientIcon::paintTile(QPainter &painter, const QRectF &tile, std::string_view symbol,
                             const Tokens::Gradient &colors)
{
    const auto g = ComponentGeometry::gradientIcon(tile.width());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs diagonally, from the top-left corner to the bottom-right.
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

QRectF GradientIcon::tileIn(const QRectF &bounds) const
{
    // Centres the tile when the widget is larger than it: size 32 in 50x40 starts at (9, 4). A
    // fractional size is centred too: 28.5 gets a 29 pixel hint and starts at 0.25.
    return {QPointF(bounds.x() + (bounds.width() - size_) / 2, bounds.y() + (bounds.height() - size_) / 2),
            QSizeF(size_, size_)};
}

void GradientIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the tile is drawn here; calling paint() instead would add a second shadow, clipped to
    // the widget.
    paintTile(painter, tileIn(QRectF(rect())), symbol_, colors_);
}
