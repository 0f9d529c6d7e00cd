#include "ui/components/Spinner.h"

#include "ui/style/Motion.h"
#include "ui/style/Palette.h"

#include <QPainter>
#include <QTimer>

Spinner::Spinner(int diameter, QWidget *parent)
    : QWidget(parent)
    , diameter_(diameter)
    , timer_(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    timer_->setInterval(16);
    connect(timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 8) % 360;
        update();
    });
}

void Spinner::setColor(std::optional<QColor> color)
{
    color_ = color;
    update();
}

void Spinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (Motion::enabled())
        timer_->start();
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    timer_->stop();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = color_.value_or(Palette::secondary(palette()));
    const qreal line = std::max(1.5, diameter_ / 8.0);
    const qreal side = std::min(width(), height()) - line;
    const QRectF ring((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(QPen(Palette::withOpacity(color, 0.25), line));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color, line, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in 1/16 degree, counterclockwise from three o'clock.
    painter.drawArc(ring, (90 - angle_) * 16, -100 * 16);
}
