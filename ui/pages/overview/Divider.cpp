/*
 * Fills its whole rectangle with the palette's separator colour, looked up at each paint, and
 * stretches only in width.
 */
#include "ui/pages/overview/Divider.h"

#include "ui/style/Palette.h"

#include <QPainter>

Divider::Divider(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(1);
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::separator(palette()));
}
