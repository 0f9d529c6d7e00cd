#include "ui/pages/overview/OverviewCanvas.h"

#include "ui/pages/overview/Hero.h"
#include "ui/style/Palette.h"

#include <QPainter>

OverviewCanvas::OverviewCanvas(QWidget *parent)
    : QWidget(parent)
{
    // It fills all of itself with the window's colour: what lies under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
