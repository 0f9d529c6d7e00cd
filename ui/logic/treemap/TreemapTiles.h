#pragma once

#include "app/MapNode.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Which entries of a Space Map level become tiles, where each tile goes and how much of a
// label it can carry. Plain arithmetic over the level's entries and the treemap's size; the
// view paints what these return and hit-tests by the same rectangles.
namespace TreemapTiles {

// The key of the tile that stands for everything too small to name.
inline constexpr const char *othersKey = "__other";
// At most this many named tiles; entries after them are never named.
inline constexpr std::size_t maximumNamed = 12;
// The smallest share of the level's total a named tile needs.
inline constexpr double minimumShare = 0.015;

struct Selection {
    std::vector<MapNode> shown; // named tiles, in the given order
    std::size_t otherCount = 0;
    std::int64_t otherSize = 0;
    std::vector<double> values; // shown sizes, then the others tile's size when it has one
    bool hasOthersTile() const { return values.size() > shown.size(); }
};

// `restCount` entries of `restSize` bytes after `nodes` are only counted into the others tile:
// a level of a hundred thousand entries hands over the entries that can be named and the sum
// of the rest instead of a copy of every entry.
Selection select(const std::vector<MapNode> &nodes, std::size_t restCount = 0, std::int64_t restSize = 0);

enum class Label { none, small, large };

struct Tile {
    std::optional<MapNode> node; // none: the others tile
    QRectF rect;                 // as laid out
    QRectF inset;                // what is drawn; empty when the tile is too small to show
    double radius = 0;
    Label label = Label::none;
    std::string key() const { return node ? node->id() : std::string(othersKey); }
};

// The selection laid out in (0, 0, width, height), each tile with its geometry and label class.
std::vector<Tile> tiles(const std::vector<MapNode> &nodes, double width, double height, std::size_t restCount = 0,
                        std::int64_t restSize = 0);

// The drawn rectangle: 2.5 points in on every side; empty when the laid-out rectangle is less
// than 5 points wide or high.
QRectF inset(const QRectF &rect);
// min(0.25 × the shorter side, 12).
double cornerRadius(const QRectF &inset);
// Large above 90 × 52, small above 50 × 28, else none; every test is strict.
Label labelFor(const QRectF &inset);
// A small label shows the size under the title only when the tile is taller than 40.
bool smallLabelShowsSize(const QRectF &inset);

// The tile under a point: the last tile whose drawn rectangle holds it, or none.
std::optional<std::size_t> tileAt(const std::vector<Tile> &tiles, const QPointF &point);

// "<n> others" (also "1 others"), and its help text "<n> smaller items".
QString othersTitle(std::size_t count);
QString othersHelp(std::size_t count);
// A named tile's help text: "name · size".
QString namedHelp(const MapNode &node);

// What the empty treemap says: "Nothing here" when nothing waits for a size, else "Measuring…".
QString placeholderText(int pending);

// Which nested preview a large tile shows.
enum class Preview { none, folder, system };
Preview previewFor(const Tile &tile, bool haveSystemParts);

} // namespace TreemapTiles
