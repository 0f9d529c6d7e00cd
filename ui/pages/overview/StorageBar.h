#pragma once

#include "ui/logic/overview/StorageSegments.h"
#include "ui/style/ShapedText.h"

#include <QWidget>
#include <vector>

class QVariantAnimation;

// How the home volume divides: one capsule bar of five segments (other used,
// the three safety levels, free) and a legend of all five under it. A change of
// the figures slides the widths over 0.4 s; each segment names itself in a
// tooltip.
class StorageBar : public QWidget {
    Q_OBJECT
public:
    explicit StorageBar(QWidget *parent = nullptr);

    void setFigures(const DiskInfo &disk, std::int64_t safe, std::int64_t caution, std::int64_t review);
    const std::vector<Overview::StorageSegment> &segments() const { return segments_; }

    // The segment under a point of the bar, for tooltips.
    int segmentAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct LegendPlace {
        QRectF rect;
        std::size_t segment;
    };
    // A legend entry's two texts, shaped once per figure, and its size.
    struct LegendEntry {
        ShapedText label;
        ShapedText bytes;
        QSizeF size;
    };
    std::vector<double> targetWidths(double barWidth) const;
    std::vector<double> shownWidths(double barWidth) const;
    std::vector<LegendPlace> legendLayout(double width) const;
    const std::vector<LegendEntry> &legend() const;

    std::vector<Overview::StorageSegment> segments_;
    std::int64_t total_ = 0;
    // Widths as shares of the bar when the last change started, and how far the
    // slide is.
    std::vector<double> fromShares_;
    double progress_ = 1;
    QVariantAnimation *animation_;
    mutable std::vector<LegendEntry> legend_; // for segments_; empty until asked for
};
