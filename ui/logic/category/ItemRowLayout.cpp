/*
 * Turns measured text sizes into an item row's height and rectangles. A caller first gets the text
 * width from itemTextWidth(), wraps the explanation at it, and passes the resulting height in the
 * content. itemRowHeight() and itemRowLayout() then share the helpers below, which keeps the
 * reserved height and the placed parts in step.
 */
#include "ui/logic/category/ItemRowLayout.h"

#include <algorithm>

using namespace ItemRowGeometry;

namespace {

int sizeColumnWidth(int sizeTextWidth)
{
    return std::max(sizeColumn, sizeTextWidth);
}

int titleLineHeight(const ItemRowMetrics &metrics)
{
    return std::max(metrics.titleLine, metrics.tagHeight);
}

int detailsHeight(const ItemRowMetrics &metrics, const ItemRowContent &content)
{
    // Without this exit, zero lines would give a height of -3 from the spacing term. Three lines
    // of 15 give 45 + 6 = 51, and a button adds 4 + 15 for 70.
    if (content.detailLines == 0)
        return 0;
    const int lines = static_cast<int>(content.detailLines);
    int height = lines * metrics.captionLine + (lines - 1) * detailSpacing;
    if (content.detailsButtonWidth > 0)
        height += textSpacing + metrics.captionLine;
    return height;
}

// Adds up the same steps that itemRowLayout() walks with y, so a part or gap added to one must be
// added to the other.
int textColumnHeight(const ItemRowMetrics &metrics, const ItemRowContent &content)
{
    int height = titleLineHeight(metrics) + textSpacing + content.explanationHeight;
    if (const int details = detailsHeight(metrics, content); details > 0)
        height += textSpacing + details;
    return height + textSpacing + metrics.captionLine;
}

} // namespace

int itemTextWidth(int cardWidth, int sizeTextWidth, const ItemRowMetrics &metrics)
{
    // checkbox, icon, text, flexible space (at least 12), size column: four gaps of 12 between them.
    const int fixed = 2 * padding + metrics.checkbox + icon + sizeColumnWidth(sizeTextWidth) + 4 * spacing + spacing;
    // With the default metrics and a size text up to 110 wide, the fixed parts take 248, so a card
    // of 600 leaves 352. The minimum keeps the width positive in a very narrow card.
    return std::max(minimumTextWidth, cardWidth - fixed);
}

int itemRowHeight(const ItemRowMetrics &metrics, const ItemRowContent &content)
{
    // The tallest column decides. An explanation of 30 without details makes the text column 20 +
    // 4 + 30 + 4 + 15 = 73, against 25, 34 and 36 for the others, so the card is 101 high.
    const int content_ = std::max({checkboxTop + metrics.checkbox, icon, textColumnHeight(metrics, content),
                                   metrics.sizeLine + sizeSpacing + barHeight});
    return 2 * padding + content_;
}

ItemRowRects itemRowLayout(const ItemRowMetrics &metrics, const ItemRowContent &content, const QRect &card)
{
    ItemRowRects r;
    r.card = card;
    const int top = card.top() + padding;
    int x = card.left() + padding;

    r.checkbox = QRect(x, top + checkboxTop, metrics.checkbox, metrics.checkbox);
    x += metrics.checkbox + spacing;
    r.icon = QRect(x, top, icon, icon);
    x += icon + spacing;

    const int textWidth = itemTextWidth(card.width(), content.sizeTextWidth, metrics);
    r.text = QRect(x, top, textWidth, textColumnHeight(metrics, content));

    // Title line: the title takes what the tags leave, tags follow it, all centred on the line.
    const int lineHeight = titleLineHeight(metrics);
    int tagsWidth = 0;
    for (int w : content.tagWidths)
        tagsWidth += titleSpacing + w;
    // Tags keep their full width and the title gives way: in a column of 200, tags of 60 and 80
    // take 152 with their gaps and leave 48. The inner max keeps the upper bound from going below
    // 0, which std::clamp requires.
    const int titleWidth = std::clamp(content.titleWidth, 0, std::max(0, textWidth - tagsWidth));
    r.title = QRect(x, top + (lineHeight - metrics.titleLine) / 2, titleWidth, metrics.titleLine);
    int tagX = x + titleWidth;
    for (int w : content.tagWidths) {
        tagX += titleSpacing;
        r.tags.emplace_back(tagX, top + (lineHeight - metrics.tagHeight) / 2, w, metrics.tagHeight);
        tagX += w;
    }

    int y = top + lineHeight + textSpacing;
    r.explanation = QRect(x, y, textWidth, content.explanationHeight);
    y += content.explanationHeight;

    if (content.detailLines > 0) {
        for (std::size_t line = 0; line < content.detailLines; ++line) {
            y += line == 0 ? textSpacing : detailSpacing;
            r.details.emplace_back(x, y, textWidth, metrics.captionLine);
            y += metrics.captionLine;
        }
        if (content.detailsButtonWidth > 0) {
            y += textSpacing;
            r.detailsButton = QRect(x, y, std::min(content.detailsButtonWidth, textWidth), metrics.captionLine);
            y += metrics.captionLine;
        }
    }

    y += textSpacing;
    const int usedRoom = content.lastUsedWidth > 0 ? titleSpacing + content.lastUsedWidth : 0;
    // The location shrinks in the same way to make room for the last-use text, which follows
    // directly after it.
    const int pathWidth = std::clamp(content.pathWidth, 0, std::max(0, textWidth - usedRoom));
    r.path = QRect(x, y, pathWidth, metrics.captionLine);
    if (content.lastUsedWidth > 0)
        r.lastUsed = QRect(x + pathWidth + titleSpacing, y, content.lastUsedWidth, metrics.captionLine);

    // QRect::right() is left + width - 1, so the 1 restores the true edge: a card at 0 with width
    // 600 gives 586.
    const int right = card.right() - padding + 1;
    const int sizeWidth = sizeColumnWidth(content.sizeTextWidth);
    r.sizeText = QRect(right - sizeWidth, top, sizeWidth, metrics.sizeLine);
    // The bar keeps its fixed width against the right edge even when a long size text widens the
    // column.
    r.sizeBar = QRect(right - sizeColumn, top + metrics.sizeLine + sizeSpacing, sizeColumn, barHeight);
    return r;
}
