/*
 * Covers a widget with a still picture that fades and then deletes itself: fadeOut() creates the
 * overlay, and its animation drives opacity_, which paintEvent() reads.
 */
#include "ui/components/FadingSnapshot.h"

#include "ui/style/Motion.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

FadingSnapshot::FadingSnapshot(QPixmap picture, QWidget *parent)
    : QWidget(parent)
    , picture_(std::move(picture))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Logical size, not pixels: a 400x200 picture at ratio 2 covers 200x100.
    setGeometry(QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize()));
}

void FadingSnapshot::fadeOut(QPixmap picture, QWidget *parent, int durationMs)
{
    auto *overlay = new FadingSnapshot(std::move(picture), parent);
    overlay->show();
    overlay->raise();
    // A child of the overlay, so if the parent dies mid-fade the animation goes with it.
    auto *fade = new QVariantAnimation(overlay);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(fade, &QVariantAnimation::valueChanged, overlay, [overlay](const QVariant &value) {
        overlay->opacity_ = value.toReal();
        overlay->update();
    });
    connect(fade, &QVariantAnimation::finished, overlay, &QObject::deleteLater);
    Motion::start(fade, durationMs);
}

void FadingSnapshot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(opacity_);
    painter.drawPixmap(0, 0, picture_);
}
