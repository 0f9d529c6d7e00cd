#pragma once

#include "ui/logic/overview/HeroTiles.h"

#include <QWidget>

// One of the hero's metric tiles: the symbol on a tinted square, the value, and
// under it the label with the gain in green when there is one. The value is
// never cut; the label line is.
class HeroTileView : public QWidget {
    Q_OBJECT
public:
    explicit HeroTileView(QWidget *parent = nullptr);

    void setTile(const Overview::HeroTile &tile);
    const Overview::HeroTile &tile() const { return tile_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Overview::HeroTile tile_;
};
