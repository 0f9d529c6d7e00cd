/*
 * Turns a level's entries into tiles ready to draw. tiles() has select() choose the named entries
 * and their values, passes the values to Squarify::layout and gives each resulting rectangle its
 * inset, radius and label class; tileAt() then tests points against those insets. Values list the
 * shown entries first and the others tile last, and this order alone ties a rectangle to its node.
 */
#include "ui/logic/treemap/TreemapTiles.h"

#include "platform/ByteFormat.h"
#include "ui/logic/treemap/Squarify.h"

#include <algorithm>

namespace {
std::int64_t sizeOf(const MapNode &node)
{
    return node.size.value_or(0);
}
} // namespace

TreemapTiles::Selection TreemapTiles::select(const std::vector<MapNode> &nodes, std::size_t restCount,
                                             std::int64_t restSize)
{
    std::int64_t total = restSize;
    for (const MapNode &node : nodes)
        total += sizeOf(node);
    // The floor of 1 keeps the share below from dividing by zero. In a level whose sizes are all
    // zero no entry is named, and the remainder of 1 still gives its entries an others tile.
    total = std::max<std::int64_t>(total, 1);

    Selection selection;
    std::int64_t shownSum = 0;
    const std::size_t considered = std::min(maximumNamed, nodes.size());
    for (std::size_t i = 0; i < considered; ++i) {
        const double share = static_cast<double>(sizeOf(nodes[i])) / static_cast<double>(total);
        // The limit itself counts: of a total of 1,000 bytes, 15 are enough for a name and 14 are
        // not. A smaller entry is skipped without ending the loop, so the input need not be
        // sorted.
        if (share >= minimumShare) {
            selection.shown.push_back(nodes[i]);
            shownSum += sizeOf(nodes[i]);
        }
    }
    selection.otherCount = nodes.size() + restCount - selection.shown.size();
    // Subtracting covers every source of unnamed bytes at once: entries below the share, those
    // past the maximum and the uncopied rest.
    selection.otherSize = total - shownSum;
    for (const MapNode &node : selection.shown)
        selection.values.push_back(static_cast<double>(sizeOf(node)));
    if (selection.otherCount >= 1 && selection.otherSize >= 1)
        selection.values.push_back(static_cast<double>(selection.otherSize));
    return selection;
}

QRectF TreemapTiles::inset(const QRectF &rect)
{
    // Written as negated tests so that a width or height that is not a number also gives the empty
    // rectangle.
    if (!(rect.width() >= 5) || !(rect.height() >= 5))
        return {};
    return rect.adjusted(2.5, 2.5, -2.5, -2.5);
}

double TreemapTiles::cornerRadius(const QRectF &inset)
{
    return std::min(0.25 * std::min(inset.width(), inset.height()), 12.0);
}

TreemapTiles::Label TreemapTiles::labelFor(const QRectF &inset)
{
    // Both sides must pass, so a 200 × 40 tile gets the small label despite its width.
    if (inset.width() > 90 && inset.height() > 52)
        return Label::large;
    if (inset.width() > 50 && inset.height() > 28)
        return Label::small;
    return Label::none;
}

bool TreemapTiles::smallLabelShowsSize(const QRectF &inset)
{
    return inset.height() > 40;
}

std::vector<TreemapTiles::Tile> TreemapTiles::tiles(const std::vector<MapNode> &nodes, double width, double height,
                                                    std::size_t restCount, std::int64_t restSize)
{
    const Selection selection = select(nodes, restCount, restSize);
    const std::vector<QRectF> rects = Squarify::layout(selection.values, QRectF(0, 0, width, height));
    std::vector<Tile> result;
    result.reserve(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        Tile tile;
        // An index past the shown entries is the others tile; its node stays unset, which makes
        // key() return othersKey.
        if (i < selection.shown.size())
            tile.node = selection.shown[i];
        tile.rect = rects[i];
        tile.inset = inset(rects[i]);
        tile.radius = tile.inset.isEmpty() ? 0 : cornerRadius(tile.inset);
        tile.label = tile.inset.isEmpty() ? Label::none : labelFor(tile.inset);
        result.push_back(std::move(tile));
    }
    return result;
}

std::optional<std::size_t> TreemapTiles::tileAt(const std::vector<Tile> &tiles, const QPointF &point)
{
    // Counts down so that the last match wins; the decrement sits in the test because an unsigned
    // index cannot go below zero.
    for (std::size_t i = tiles.size(); i-- > 0;) {
        if (!tiles[i].inset.isEmpty() && tiles[i].inset.contains(point))
            return i;
    }
    return std::nullopt;
}

QString TreemapTiles::othersTitle(std::size_t count)
{
    return QString::number(count) + QStringLiteral(" others");
}

QString TreemapTiles::othersHelp(std::size_t count)
{
    return QString::number(count) + QStringLiteral(" smaller items");
}

QString TreemapTiles::namedHelp(const MapNode &node)
{
    return QString::fromStdString(node.name) + QStringLiteral(" \u00B7 ") +
           QString::fromStdString(formatBytes(node.size.value_or(0)));
}

QString TreemapTiles::placeholderText(int pending)
{
    return pending < 1 ? QStringLiteral("Nothing here") : QStringLiteral("Measuring\u2026");
}

TreemapTiles::Preview TreemapTiles::previewFor(const Tile &tile, bool haveSystemParts)
{
    // A directory gets the folder preview even without a URL; the system preview is left for a
    // node that is neither a directory nor has one.
    if (!tile.node || tile.label != Label::large || !(tile.inset.height() > 120))
        return Preview::none;
    if (tile.node->isDirectory)
        return Preview::folder;
    if (!tile.node->url && haveSystemParts)
        return Preview::system;
    return Preview::none;
}
