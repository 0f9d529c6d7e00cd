#include "ui/components/Spinner.h"

#include "ui/style/Motion.h"
#include "ui/style/Palette.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>

namespace {

constexpr int stepDegrees = 8;
constexpr int steps = 360 / stepDegrees;
constexpr int stepMilliseconds = 16;

// Frames drawn so far, by size, colour, angle and pixel ratio. A spinner turns sixty times a
// second while a scan runs, and its antialiased ring is enough work that the paint engine
// hands it to other threads and waits for them: each look is drawn once, then copied.
QHash<QString, QPixmap> &frames()
{
    static QHash<QString, QPixmap> drawn;
    return drawn;
}

void drawFrame(QPainter &painter, QSizeF size, int diameter, const QColor &color, int angle)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal line = std::max(1.5, diameter / 8.0);
    const qreal side = std::min(size.width(), size.height()) - line;
    const QRectF ring((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    painter.setPen(QPen(Palette::withOpacity(color, 0.25), line));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color, line, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in 1/16 degree, counterclockwise from three o'clock.
    painter.drawArc(ring, (90 - angle) * 16, -100 * 16);
}

} // namespace

Spinner::Spinner(int diameter, QWidget *parent)
    : QWidget(parent)
    , diameter_(diameter)
    , turn_(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // One turn in 45 steps of 8 degrees, a step a frame. Driven by the animation clock rather
    // than a timer of its own, so it is painted in the same frames as the window's other
    // animations instead of in frames between theirs.
    turn_->setStartValue(0);
    turn_->setEndValue(steps);
    turn_->setDuration(steps * stepMilliseconds);
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const int angle = (value.toInt() % steps) * stepDegrees;
        if (angle == angle_)
            return;
        angle_ = angle;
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
        turn_->start();
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    turn_->stop();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor color = color_.value_or(Palette::secondary(palette()));
    const qreal dpr = devicePixelRatioF();
    const QString key =
        QString::asprintf("%d|%d|%d|%08x|%d|%.2f", width(), height(), diameter_, color.rgba(), angle_, dpr);
    auto &all = frames();
    auto found = all.constFind(key);
    if (found == all.constEnd()) {
        QPixmap frame(size() * dpr);
        frame.setDevicePixelRatio(dpr);
        frame.fill(Qt::transparent);
        {
            QPainter into(&frame);
            drawFrame(into, size(), diameter_, color, angle_);
        }
        // A few sizes and colours of 45 angles each; more than that means the looks changed.
        if (all.size() >= 1000)
            all.clear();
        found = all.insert(key, frame);
    }
    painter.drawPixmap(QPointF(0, 0), *found);
}
