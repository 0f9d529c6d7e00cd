#pragma once

#include <QRect>
#include <cstddef>
#include <vector>

// The geometry of an item row, from a few measured widths and heights. The view measures the
// fonts once and each row's texts once per width; these functions only add them up, so the
// height the list lays out and the rectangles painted and hit-tested always agree.

// Line heights of the fonts in effect.
struct ItemRowMetrics {
    int titleLine = 20;   // body, semibold
    int tagHeight = 16;   // a tag's capsule
    int captionLine = 15; // detail lines, the details button, the location line
    int sizeLine = 24;    // title 3, bold
    int checkbox = 16;
};

// What of one row's content decides its geometry.
struct ItemRowContent {
    int titleWidth = 0;          // the title's natural width
    std::vector<int> tagWidths;  // stale (when stale), safety, action
    int explanationHeight = 0;   // wrapped at itemTextWidth()
    std::size_t detailLines = 0; // detail lines shown
    int detailsButtonWidth = 0;  // 0: no "Show all"/"Show less" button
    int pathWidth = 0;           // the location's natural width
    int lastUsedWidth = 0;       // "· used …"; 0 when the item has no last use
    int sizeTextWidth = 0;       // the formatted size
};

struct ItemRowRects {
    QRect card;
    QRect checkbox;
    QRect icon;
    QRect text; // the text column
    QRect title;
    std::vector<QRect> tags;
    QRect explanation;
    std::vector<QRect> details;
    QRect detailsButton; // empty without a button
    QRect path;
    QRect lastUsed; // empty without a last use
    QRect sizeText;
    QRect sizeBar;
};

namespace ItemRowGeometry {
inline constexpr int padding = 14;
inline constexpr int spacing = 12;
inline constexpr int radius = 14;
inline constexpr int icon = 34;
inline constexpr int checkboxTop = 9;
inline constexpr int textSpacing = 4;
inline constexpr int titleSpacing = 6;
inline constexpr int detailSpacing = 3;
inline constexpr int sizeSpacing = 6;
inline constexpr int sizeColumn = 110;
inline constexpr int barHeight = 6;
inline constexpr int minimumTextWidth = 40;
} // namespace ItemRowGeometry

// The width the text column (and so the explanation) gets in a card this wide.
int itemTextWidth(int cardWidth, int sizeTextWidth, const ItemRowMetrics &metrics);

// The card's height.
int itemRowHeight(const ItemRowMetrics &metrics, const ItemRowContent &content);

// Every part's rectangle in a card placed at `card` (whose height is itemRowHeight()).
ItemRowRects itemRowLayout(const ItemRowMetrics &metrics, const ItemRowContent &content, const QRect &card);
