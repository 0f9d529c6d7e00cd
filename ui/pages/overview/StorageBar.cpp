/*
 * Paints a capsule bar divided by storage figures with a wrapping legend under it, and animates
 * the bar when the figures change. setFigures swaps in the new segments, keeps the earlier widths
 * as shares of the bar and starts the animation, whose progress shownWidths uses to blend old and
 * new. Painting and tooltip lookup both use shownWidths, so the hit areas follow the slide.
 * legendLayout serves heightForWidth as well as painting, so the reserved height matches what is
 * drawn. segments_ and the filled legend_ are paired by index.
 */
#include "ui/pages/overview/StorageBar.h"

#include "platform/ByteFormat.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QEasingCurve>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVariantAnimation>
#include <cmath>

namespace {

constexpr qreal barHeight = 14;
constexpr qreal barLegendGap = 8;
constexpr qreal segmentGap = 2;
constexpr qreal entrySpacing = 16;
constexpr qreal entryRowGap = 6;
constexpr qreal dot = 8;
constexpr qreal entryGap = 5;
constexpr int slideMilliseconds = 400;

QFont labelFont()
{
    return Type::font(TextStyle::caption);
}
QFont bytesFont()
{
    return Type::font(TextStyle::caption, Weight::semibold);
}
QString bytesText(std::int64_t bytes)
{
    return QString::fromStdString(formatBytes(bytes));
}

QColor segmentColor(const Overview::StorageSegment &segment, const QPalette &palette)
{
    // A segment without a colour of its own takes a faint version of the primary text colour, so
    // it follows the palette.
    if (segment.color)
        return Tokens::color(*segment.color);
    return Palette::withOpacity(Palette::primary(palette), Tokens::tintFillOpacity);
}

} // namespace

// Starting from zero figures fills segments_ at once, which lets setFigures compare old and new
// entries by index. That comparison relies on storageSegments returning the same number of entries
// each time.
StorageBar::StorageBar(QWidget *parent)
    : QWidget(parent)
    , segments_(Overview::storageSegments({}, 0, 0, 0))
    , animation_(new QVariantAnimation(this))
{
    setObjectName("overview.storageBar");
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    // A repaint is enough for a frame: the slide changes widths inside the bar, not the size of
    // the widget.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        progress_ = value.toDouble();
        update();
    });
    // A slide that ends at once (motion off) may report no value change at all: the end is
    // what counts.
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        progress_ = 1;
        update();
    });
}

void StorageBar::setFigures(const DiskInfo &disk, std::int64_t safe, std::int64_t caution, std::int64_t review)
{
    auto next = Overview::storageSegments(disk, safe, caution, review);
    // The total is compared as well because the widths are scaled by it, not by the segments
    // alone.
    if (next == segments_ && disk.total == total_)
        return;
    // Slide from wherever the bar stands now, also from the middle of a slide.
    const double width = std::max(1, this->width());
    fromShares_.clear();
    for (double shown : shownWidths(width))
        fromShares_.push_back(shown / width);
    // The legend's size is judged by its byte texts, so figures that change without changing their
    // text need no new layout.
    const bool legendChanged = [&] {
        for (std::size_t i = 0; i < next.size(); ++i) {
            if (bytesText(next[i].bytes) != bytesText(segments_[i].bytes))
                return true;
        }
        return false;
    }();
    // This has to follow the comparison above, which still reads the old segments. next is moved
    // from here and must not be read afterwards.
    segments_ = std::move(next);
    // legend() recognises a filled cache by its entry count, which stays the same here, so without
    // this clear it would go on showing the old figures.
    legend_.clear();
    total_ = disk.total;
    // Reset before the start, so that a slide which ends at once can still set the progress to 1
    // through the finished handler.
    progress_ = 0;
    animation_->stop();
    Motion::start(animation_, slideMilliseconds);
    if (legendChanged)
        updateGeometry();
    update();
}

std::vector<double> StorageBar::targetWidths(double barWidth) const
{
    std::vector<double> widths;
    for (const auto &segment : segments_)
        widths.push_back(Overview::segmentWidth(segment.bytes, total_, barWidth));
    return widths;
}

std::vector<double> StorageBar::shownWidths(double barWidth) const
{
    std::vector<double> widths = targetWidths(barWidth);
    // With no slide under way, or no starting share for each segment, the target widths are the
    // answer.
    if (progress_ >= 1 || fromShares_.size() != widths.size())
        return widths;
    // The start is kept as a share and scaled to the current width, so a resize during a slide
    // stays in proportion. A share of 0.25 on a bar 400 wide starts at 100; with a target of 200
    // and progress 0.5 the segment is 150 wide.
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = fromShares_[i] * barWidth + (widths[i] - fromShares_[i] * barWidth) * progress_;
    return widths;
}

// Clearing legend_ is how the other methods mark it stale. The returned reference points into that
// cache, so its entries must not be used after a clear.
const std::vector<StorageBar::LegendEntry> &StorageBar::legend() const
{
    // Layout passes ask for the entries' sizes many times and every slide frame paints them:
    // they are shaped once per figure.
    if (legend_.size() == segments_.size())
        return legend_;
    legend_.clear();
    // The taller of the two fonts sets one common height, so the entries of a row line up.
    const qreal height = std::max(QFontMetricsF(labelFont()).height(), QFontMetricsF(bytesFont()).height());
    for (const auto &segment : segments_) {
        LegendEntry entry{
            ShapedText(segment.label, labelFont()), ShapedText(bytesText(segment.bytes), bytesFont()), {}};
        // A label of 40 and a byte text of 50 give 8 + 5 + 40 + 5 + 50 = 108.
        entry.size = {dot + entryGap + entry.label.width() + entryGap + entry.bytes.width(), height};
        legend_.push_back(std::move(entry));
    }
    return legend_;
}

void StorageBar::changeEvent(QEvent *event)
{
    // The shaped texts hold the old font's measurements and are built again on the next request.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        legend_.clear();
    QWidget::changeEvent(event);
}

std::vector<StorageBar::LegendPlace> StorageBar::legendLayout(double width) const
{
    // One row while it fits; otherwise entries wrap like words rather than run
    // off the card.
    std::vector<LegendPlace> places;
    qreal x = 0;
    qreal y = barHeight + barLegendGap;
    qreal rowHeight = 0;
    const std::vector<LegendEntry> &entries = legend();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const QSizeF size = entries[i].size;
        // The first entry of a row stays put even when it is wider than the widget, which avoids
        // an empty row above it. At width 200 with entries of 90, the second starts at 106 and
        // ends at 196, so it fits; the third would start at 212 and wraps to x = 0.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight + entryRowGap;
            rowHeight = 0;
        }
        // The index travels with the rectangle so that painting can find the segment and its
        // shaped texts.
        places.push_back({QRectF(QPointF(x, y), size), i});
        x += size.width() + entrySpacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return places;
}

QSize StorageBar::sizeHint() const
{
    qreal width = 0;
    for (const LegendEntry &entry : legend())
        width += entry.size.width() + entrySpacing;
    // The loop adds a gap after each entry; taking the last one back leaves the width of a single
    // row.
    width -= entrySpacing;
    return {static_cast<int>(std::ceil(width)), heightForWidth(static_cast<int>(std::ceil(width)))};
}

// The narrowest useful width is that of the widest entry. The height then comes from the legend
// wrapped at that width.
QSize StorageBar::minimumSizeHint() const
{
    qreal widest = 0;
    for (const LegendEntry &entry : legend())
        widest = std::max(widest, entry.size.width());
    return {static_cast<int>(std::ceil(widest)), heightForWidth(static_cast<int>(std::ceil(widest)))};
}

int StorageBar::heightForWidth(int width) const
{
    const auto places = legendLayout(width);
    // Starting from the bar's height keeps the bar visible even if there are no legend entries.
    qreal bottom = barHeight;
    for (const auto &place : places)
        bottom = std::max(bottom, place.rect.bottom());
    return static_cast<int>(std::ceil(bottom));
}

int StorageBar::segmentAt(QPoint point) const
{
    // Points below the bar, including the legend, belong to no segment.
    if (point.y() < 0 || point.y() > barHeight)
        return -1;
    const auto widths = shownWidths(width());
    qreal x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // The gap counts towards the segment on its left, so the tooltip does not flicker between
        // neighbours. Widths of 50 and 30 cover 0 up to 52 and 52 up to 84. An empty segment
        // cannot be hit but still advances x by the gap, just as in paintEvent.
        if (widths[i] > 0 && point.x() >= x && point.x() < x + widths[i] + segmentGap)
            return static_cast<int>(i);
        x += widths[i] + segmentGap;
    }
    return -1;
}

bool StorageBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = segmentAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), Overview::segmentHelp(segments_[static_cast<std::size_t>(index)]),
                               this);
        else
            QToolTip::hideText();
        // The event counts as handled even when no segment was hit and the tooltip was hidden.
        return true;
    }
    return QWidget::event(event);
}

void StorageBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF bar(0, 0, width(), barHeight);
    QPainterPath capsule;
    capsule.addRoundedRect(bar, barHeight / 2, barHeight / 2);
    painter.save();
    // The segments are plain rectangles; the clip gives the bar its round ends. It has to be
    // undone before the legend, which lies outside the capsule.
    painter.setClipPath(capsule);
    const auto widths = shownWidths(bar.width());
    qreal x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] > 0)
            painter.fillRect(QRectF(x, 0, widths[i], barHeight), segmentColor(segments_[i], palette()));
        x += widths[i] + segmentGap;
    }
    painter.restore();

    const QFontMetricsF label(labelFont());
    const std::vector<LegendEntry> &entries = legend();
    for (const LegendPlace &place : legendLayout(width())) {
        const auto &segment = segments_[place.segment];
        const LegendEntry &entry = entries[place.segment];
        const QRectF r = place.rect;
        // Both texts share one baseline, taken from the label font. Subtracting each text's own
        // ascent turns it into the top that draw is given.
        const qreal baseline = r.top() + (r.height() - label.height()) / 2 + label.ascent();
        // The text pens set further down would otherwise outline the dot of the next entry.
        painter.setPen(Qt::NoPen);
        painter.setBrush(segmentColor(segment, palette()));
        painter.drawEllipse(QRectF(r.left(), r.center().y() - dot / 2, dot, dot));
        qreal textX = r.left() + dot + entryGap;
        painter.setPen(Palette::secondary(palette()));
        entry.label.draw(painter, QPointF(textX, baseline - entry.label.ascent()));
        textX += entry.label.width() + entryGap;
        painter.setPen(Palette::primary(palette()));
        entry.bytes.draw(painter, QPointF(textX, baseline - entry.bytes.ascent()));
    }
}
