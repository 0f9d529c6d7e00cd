/*
 * Paints a progress card and its bar directly, with child widgets for the spinner and the texts.
 * setProgress() updates the texts and aims fill_ at the new count; each step of fill_ or shine_
 * stores its value in shownDone_ or phase_ and requests a repaint of the bar's area, where
 * paintEvent() reads both. The shine's loop is tied to showEvent() and hideEvent(), not to the
 * count.
 */
#include "ui/spacemap/ScanBanner.h"

#include "ui/components/Spinner.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/spacemap/ScanBannerText.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr qreal radius = 14;
constexpr int barHeight = 6;
// Left edge of the shine as a fraction of the bar's width. The shine is 0.25 wide, so it runs from
// -0.4..-0.15 to 1.1..1.35: outside the bar at both ends, which hides the loop's jump back.
constexpr double shineStart = -0.4;
constexpr double shineEnd = 1.1;
constexpr qreal shineOpacity = 0.55; // white at the shine's middle
} // namespace

ScanBanner::ScanBanner(QWidget *parent)
    : QWidget(parent)
    , spinner_(new Spinner(16, this))
    , title_(new TextLabel({}, Type::font(TextStyle::callout, Weight::semibold), Tones::primary(), this))
    , subtitle_(new TextLabel({}, Type::font(TextStyle::callout), Tones::secondary(), this))
    , counter_(new TextLabel({}, Type::font(TextStyle::caption), Tones::secondary(), this))
    , bar_(new QWidget(this))
    , fill_(new QVariantAnimation(this))
    , shine_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("spaceMap.banner"));
    title_->setObjectName(QStringLiteral("spaceMap.banner.title"));
    counter_->setObjectName(QStringLiteral("spaceMap.banner.counter"));
    subtitle_->setElideMode(Qt::ElideRight);
    bar_->setFixedHeight(barHeight);
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(Tokens::defaultSpacing);
    titleRow->addWidget(title_);
    titleRow->addWidget(subtitle_, 1);
    titleRow->addWidget(counter_);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    column->addLayout(titleRow);
    column->addWidget(bar_);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(spinner_, 0, Qt::AlignVCenter);
    layout->addLayout(column, 1);

    fill_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fill_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        shownDone_ = value.toDouble();
        update(barRect().toAlignedRect());
    });
    shine_->setStartValue(shineStart);
    shine_->setEndValue(shineEnd);
    shine_->setDuration(1400);
    shine_->setLoopCount(-1);
    connect(shine_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        phase_ = value.toDouble();
        update(barRect().toAlignedRect());
    });
    // done_ is still -1 here, so this call takes the first-count branch and puts the fill at 0
    // without easing; the next different count then eases from 0.
    setProgress(0, 0, false);
}

void ScanBanner::setProgress(int done, int total, bool refreshing)
{
    // The texts come before the early return below, as `refreshing` or `total` can change while
    // `done` stays the same.
    title_->setFullText(ScanBannerText::title(refreshing));
    subtitle_->setFullText(ScanBannerText::subtitle(refreshing));
    counter_->setFullText(ScanBannerText::counter(done, total));
    total_ = total;
    if (done == done_)
        return;
    // The fill follows the count; the texts change at once.
    const bool first = done_ < 0;
    done_ = done;
    fill_->stop();
    if (first) {
        shownDone_ = done;
        update();
        return;
    }
    // Starting from the count on screen keeps the bar from jumping when a count arrives mid-ease:
    // at 13.5 on the way to 15, a new count of 16 eases on from 13.5.
    fill_->setStartValue(shownDone_);
    // QVariantAnimation interpolates only between values of one type, and the start value is a
    // double.
    fill_->setEndValue(static_cast<double>(done));
    Motion::start(fill_, 400);
}

double ScanBanner::fillWidth(double width) const
{
    return ScanBannerText::progressFillWidth(shownDone_, total_, width);
}

QRectF ScanBanner::barRect() const
{
    return QRectF(bar_->geometry());
}

void ScanBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Palette::withOpacity(Tokens::brandCyan, 0.20), 1));
    painter.setBrush(Palette::withOpacity(Tokens::brandCyan, 0.08));
    painter.drawRoundedRect(card, radius, radius);

    const QRectF bar = barRect();
    QPainterPath capsule;
    capsule.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    // The clip holds for the rest of the painting, so the shine is cut to the capsule even where
    // it lies past the bar's ends.
    painter.setClipPath(capsule);
    painter.setPen(Qt::NoPen);
    painter.fillRect(bar, Palette::withOpacity(Palette::primary(palette()), Tokens::trackOpacity));

    const QRectF fill(bar.left(), bar.top(), fillWidth(bar.width()), bar.height());
    QLinearGradient gradient(fill.topLeft(), fill.topRight());
    gradient.setColorAt(0, Tokens::brandCyan);
    gradient.setColorAt(1, Tokens::brandBlue);
    painter.setBrush(gradient);
    painter.drawRoundedRect(fill, bar.height() / 2, bar.height() / 2);

    const QRectF shine(bar.left() + phase_ * bar.width(), bar.top(), 0.25 * bar.width(), bar.height());
    QLinearGradient light(shine.topLeft(), shine.topRight());
    light.setColorAt(0, Qt::transparent);
    light.setColorAt(0.5, Palette::withOpacity(Qt::white, shineOpacity));
    light.setColorAt(1, Qt::transparent);
    painter.setBrush(light);
    painter.drawRoundedRect(shine, bar.height() / 2, bar.height() / 2);
}

void ScanBanner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With motion off the shine is not started and phase_ stays here, out of sight: on a bar 200
    // wide the shine would span -80 to -30.
    phase_ = shineStart;
    if (Motion::enabled())
        shine_->start();
}

void ScanBanner::hideEvent(QHideEvent *event)
{
    shine_->stop();
    QWidget::hideEvent(event);
}
