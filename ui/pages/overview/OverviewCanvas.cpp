#include "ui/pages/overview/OverviewCanvas.h"

#include "ui/pages/overview/Hero.h"
#include "ui/style/Palette.h"

#include <QPainter>

OverviewCanvas::OverviewCanvas(QWidget *parent)
    : QWidget(parent)
{
}

void OverviewCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::windowBackground(palette()));
    if (card_ && card_->isVisible()) {
        painter.setRenderHint(QPainter::Antialiasing);
        Hero::paintShadow(painter, card_->geometry());
    }
}
