#pragma once

#include "ui/style/Tokens.h"

#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>

class ShadowUnderlay;

// A rounded tile filled with a diagonal gradient, a white symbol in its centre and a soft
// shadow in the gradient's second colour. The widget is the tile, as large as it is seen; its
// shadow falls outside it (a ShadowUnderlay), so layouts place the tile itself. List delegates
// call paint().
class GradientIcon : public QWidget {
    Q_OBJECT
public:
    GradientIcon(std::string_view symbol, Tokens::Gradient colors, qreal size, QWidget *parent = nullptr);
    ~GradientIcon() override;

    void setSymbol(std::string_view symbol);
    void setColors(Tokens::Gradient colors);
    void setTileSize(qreal size);
    qreal tileSize() const { return size_; }

    // The room the shadow needs on each side of a tile of side `size`.
    static int shadowMargin(qreal size);
    // Paints the tile with its symbol into `tile` (size x size) and its shadow around it.
    static void paint(QPainter &painter, const QRectF &tile, std::string_view symbol, const Tokens::Gradient &colors);
    // The shadow alone, and the tile with its symbol alone.
    static void paintShadow(QPainter &painter, const QRectF &tile, const Tokens::Gradient &colors);
    static void paintTile(QPainter &painter, const QRectF &tile, std::string_view symbol,
                          const Tokens::Gradient &colors);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The tile inside a rectangle of the widget's size, centred.
    QRectF tileIn(const QRectF &bounds) const;

    std::string symbol_;
    Tokens::Gradient colors_;
    qreal size_;
    QPointer<ShadowUnderlay> shadow_;
};
