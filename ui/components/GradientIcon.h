#pragma once

#include "ui/style/Tokens.h"

#include <QWidget>
#include <string>
#include <string_view>

// A rounded tile filled with a diagonal gradient, a white symbol in its centre and a soft
// shadow in the gradient's second colour. The widget reserves room for the shadow around the
// tile (shadowMargin on every side, so the tile stays centred); list delegates call paint().
class GradientIcon : public QWidget {
    Q_OBJECT
public:
    GradientIcon(std::string_view symbol, Tokens::Gradient colors, qreal size, QWidget *parent = nullptr);

    void setSymbol(std::string_view symbol);
    void setColors(Tokens::Gradient colors);
    void setTileSize(qreal size);
    qreal tileSize() const { return size_; }

    // The room the shadow needs on each side of a tile of side `size`.
    static int shadowMargin(qreal size);
    // Paints the tile with its symbol into `tile` (size x size) and its shadow around it.
    static void paint(QPainter &painter, const QRectF &tile, std::string_view symbol, const Tokens::Gradient &colors);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::string symbol_;
    Tokens::Gradient colors_;
    qreal size_;
};
