/*
 * Charts sizes as a ring of rounded, gradient-filled sectors with a figure and caption in the
 * hole, and reports clicks on them. setSlices() turns sizes into sectors through
 * Overview::donutSectors(), and painting, hit testing and sliceCenter() all work on those sectors
 * and on the bounds from ring(), so what is drawn and what is clicked agree. A sector's index ties
 * it to its colour and is the number sliceClicked() sends.
 */
#include "ui/components/Donut.h"

#include "ui/style/Palette.h"
#include "ui/style/TypeScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180.0;

// A point on a circle around `centre`, `degrees` clockwise from the top.
QPointF polar(QPointF centre, double radius, double degrees)
{
    // Zero degrees is up and y grows downwards, hence sine for x and minus cosine for y: 90
    // degrees gives (centre.x + radius, centre.y), the rightmost point.
    const double a = degrees * radiansPerDegree;
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

// The point `distance` along the straight line from `from` towards `to`.
QPointF toward(QPointF from, QPointF to, double distance)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Coinciding points have no direction, and the division below would be by zero.
    if (length <= 0)
        return from;
    // At most half the way, so the roundings at both ends of one edge can't cross: on an edge of
    // length 10, a distance of 8 becomes 5.
    return from + d * (std::min(distance, length / 2) / length);
}

// The outline of one sector with its four corners rounded. Qt's arcs start at
// three o'clock and run counter-clockwise, hence 90 − angle and negative sweeps
// for clockwise runs.
QPainterPath sectorPath(QPointF centre, double outer, double inner, const Overview::SectorOutline &o)
{
    QPainterPath path;
    const QRectF outerRect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerRect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    // A full turn has no ends to round. It is two circles, and the odd-even rule leaves the inner
    // one open.
    if (o.outerEnd - o.outerStart >= 360) {
        path.addEllipse(outerRect);
        path.addEllipse(innerRect);
        path.setFillRule(Qt::OddEvenFill);
        return path;
    }
    const double r = o.cornerRadius;
    // The corner radius as an angle along each circle: 4 on a radius of 100 is 0.04 radians, about
    // 2.3 degrees. The inner angle is capped at half the inner span, so its two corners meet at
    // most.
    const double outerDelta = r / outer / radiansPerDegree;
    const double innerDelta =
        o.innerEnd > o.innerStart ? std::min(r / inner / radiansPerDegree, (o.innerEnd - o.innerStart) / 2) : 0;
    const QPointF outerStart = polar(centre, outer, o.outerStart);
    const QPointF outerEnd = polar(centre, outer, o.outerEnd);
    const QPointF innerStart = polar(centre, inner, o.innerStart);
    const QPointF innerEnd = polar(centre, inner, o.innerEnd);

    // The outline runs clockwise along the outer arc, in along the end edge, back along the inner
    // arc and out along the start edge. Each quadTo() uses the sharp corner as its control point.
    path.moveTo(polar(centre, outer, o.outerStart + outerDelta));
    // For a sector from 0 to 90 degrees with a delta of 2, the arc starts at Qt's angle 88 and
    // sweeps -86.
    path.arcTo(outerRect, 90 - (o.outerStart + outerDelta), -(o.outerEnd - o.outerStart - 2 * outerDelta));
    path.quadTo(outerEnd, toward(outerEnd, innerEnd, r));
    path.lineTo(toward(innerEnd, outerEnd, r));
    if (innerDelta > 0) {
        path.quadTo(innerEnd, polar(centre, inner, o.innerEnd - innerDelta));
        path.arcTo(innerRect, 90 - (o.innerEnd - innerDelta), o.innerEnd - o.innerStart - 2 * innerDelta);
        path.quadTo(innerStart, toward(innerStart, outerStart, r));
    } else {
        // The inner edge shrank to a point: the two radial edges meet there.
        path.lineTo(innerEnd);
        path.lineTo(toward(innerStart, outerStart, r));
    }
    path.lineTo(toward(outerStart, innerStart, r));
    path.quadTo(outerStart, polar(centre, outer, o.outerStart + outerDelta));
    path.closeSubpath();
    return path;
}

} // namespace

Donut::Donut(int side, QWidget *parent)
    : QWidget(parent)
    , side_(side)
{
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Donut::setSlices(const std::vector<std::int64_t> &sizes, const std::vector<Tokens::Gradient> &colors)
{
    std::vector<Overview::DonutSector> sectors = Overview::donutSectors(sizes);
    std::vector<Tokens::Gradient> shown = colors;
    // Colours are matched to sectors by index when painting, so the list is brought to the same
    // length: missing ones become grey, surplus ones are dropped.
    shown.resize(sectors.size(), Tokens::grey);
    // Set anew on every change of the model: the same slices are not painted again.
    if (sectors == sectors_ && shown == colors_)
        return;
    sectors_ = std::move(sectors);
    colors_ = std::move(shown);
    // The remembered press is an index into the old sectors; kept, it could make the release click
    // a different slice.
    pressed_.reset();
    update();
}

void Donut::setCenterText(const QString &value, const QString &caption)
{
    if (value == value_ && caption == caption_)
        return;
    value_ = value;
    caption_ = caption;
    update();
}

QSize Donut::sizeHint() const
{
    return {side_, side_};
}

QRectF Donut::ring() const
{
    // Half a point in from the edges, so the antialiased rim is not clipped.
    const double side = std::min(width(), height()) - 1.0;
    // Centred along the longer side: a 200 x 160 widget gets a ring of side 159 at (20.5, 0.5).
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

// The point halfway between the inner and outer rim at the sector's middle angle: with an outer
// radius of 100 and an inner ratio of 0.6 it lies 80 from the centre. An index out of range,
// negative ones included, makes at() throw.
QPointF Donut::sliceCenter(int index) const
{
    const QRectF bounds = ring();
    const double outer = bounds.width() / 2;
    const auto &sector = sectors_.at(static_cast<std::size_t>(index));
    const double middle = (sector.startDegrees + sector.endDegrees) / 2;
    return polar(bounds.center(), outer * (1 + Overview::donutInnerRatio) / 2, middle);
}

std::optional<std::size_t> Donut::sectorUnder(QPointF point) const
{
    const QRectF bounds = ring();
    const QPointF d = point - bounds.center();
    return Overview::sectorAt(sectors_, d.x(), d.y(), bounds.width() / 2);
}

void Donut::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = ring();
    const QPointF centre = bounds.center();
    const double outer = bounds.width() / 2;
    const double inner = outer * Overview::donutInnerRatio;
    // True when exactly one sector has any sweep. Sectors without one stay in the list, so they
    // must not be counted here.
    const bool alone = std::count_if(sectors_.begin(), sectors_.end(),
                                     [](const auto &s) { return s.endDegrees > s.startDegrees; }) == 1;
    if (!alone &&
        std::none_of(sectors_.begin(), sectors_.end(), [](const auto &s) { return s.endDegrees > s.startDegrees; })) {
        // Nothing to chart yet: a faint empty ring keeps the shape of the card.
        QPainterPath track;
        track.addEllipse(centre, outer, outer);
        track.addEllipse(centre, inner, inner);
        track.setFillRule(Qt::OddEvenFill);
        painter.fillPath(track, Palette::withOpacity(Palette::primary(palette()), Tokens::trackOpacity));
    }
    for (std::size_t i = 0; i < sectors_.size(); ++i) {
        const Overview::SectorOutline outline = Overview::sectorOutline(sectors_[i], outer, alone);
        if (!outline.visible)
            continue;
        const QPainterPath path = sectorPath(centre, outer, inner, outline);
        const QRectF box = path.boundingRect();
        // The gradient spans this sector's own bounding box from top to bottom, so even a small
        // slice shows both of its colours.
        QLinearGradient fill(box.center().x(), box.top(), box.center().x(), box.bottom());
        fill.setColorAt(0, colors_[i].first);
        fill.setColorAt(1, colors_[i].second);
        painter.fillPath(path, fill);
    }

    // The figure and its caption, centred together in the hole.
    const QFont valueFont = Type::font(TextStyle::title3, Weight::bold);
    const QFont captionFont = Type::font(TextStyle::caption2);
    const QFontMetricsF valueMetrics(valueFont);
    const QFontMetricsF captionMetrics(captionFont);
    const double blockHeight = valueMetrics.height() + captionMetrics.height();
    const double top = centre.y() - blockHeight / 2;
    // Kept 8 narrower than the hole's diameter: an inner radius of 50 leaves 92 for the text. A
    // longer figure is elided to fit; the caption is drawn as given.
    const double textWidth = 2 * inner - 8;
    const QRectF valueRect(centre.x() - textWidth / 2, top, textWidth, valueMetrics.height());
    const QRectF captionRect(valueRect.left(), valueRect.bottom(), textWidth, captionMetrics.height());
    painter.setFont(valueFont);
    painter.setPen(Palette::primary(palette()));
    painter.drawText(valueRect, Qt::AlignCenter, valueMetrics.elidedText(value_, Qt::ElideRight, valueRect.width()));
    painter.setFont(captionFont);
    painter.setPen(Palette::secondary(palette()));
    painter.drawText(captionRect, Qt::AlignCenter, caption_);
}

void Donut::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press off the sectors stores nothing, so the release that follows can't count as a click.
    pressed_ = sectorUnder(event->position());
}

void Donut::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const auto released = sectorUnder(event->position());
    const auto pressed = pressed_;
    // Cleared before the signal goes out, so a slot that changes the slices finds no press left
    // over.
    pressed_.reset();
    // A click needs press and release on the same sector; dragging to another one cancels it. The
    // check on pressed also guarantees that released holds a value.
    if (pressed && released == pressed)
        emit sliceClicked(static_cast<int>(*released));
}

void Donut::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(sectorUnder(event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Donut::leaveEvent(QEvent *)
{
    unsetCursor();
}
