#include "ui/components/SizeBar.h"

#include "ui/logic/components/ComponentGeometry.h"
#include "ui/style/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

SizeBar::SizeBar(double fraction, Tokens::Gradient colors, qreal height, QWidget *parent)
    : QWidget(parent)
    , fraction_(fraction)
    , colors_(colors)
    , height_(height)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SizeBar::setFraction(double fraction)
{
    fraction_ = fraction;
    update();
}

void SizeBar::setColors(Tokens::Gradient colors)
{
    colors_ = colors;
    update();
}

QSize SizeBar::sizeHint() const
{
    return {120, int(std::ceil(height_))};
}

QSize SizeBar::minimumSizeHint() const
{
    return {int(std::ceil(height_)), int(std::ceil(height_))};
}

void SizeBar::paint(QPainter &painter, const QRectF &rect, double fraction, const Tokens::Gradient &colors,
                    const QPalette &palette)
{
    const qreal h = rect.height();
    const qreal radius = h / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(Palette::primary(palette), Tokens::trackOpacity));
    painter.drawRoundedRect(rect, radius, radius);
    const qreal fill = ComponentGeometry::sizeBarFillWidth(fraction, rect.width(), h);
    if (fill > 0) {
        const QRectF filled(rect.left(), rect.top(), fill, h);
        QLinearGradient gradient(filled.topLeft(), filled.topRight());
        gradient.setColorAt(0, colors.first);
        gradient.setColorAt(1, colors.second);
        painter.setBrush(gradient);
        painter.drawRoundedRect(filled, std::min(radius, fill / 2), radius);
    }
    painter.restore();
}

void SizeBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF bar(0, (height() - height_) / 2, width(), height_);
    paint(painter, bar, fraction_, colors_, palette());
}
