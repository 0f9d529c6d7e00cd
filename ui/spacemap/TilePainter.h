#pragma once

#include "app/MapNode.h"
#include "ui/logic/spacemap/SystemParts.h"
#include "ui/logic/treemap/TreemapTiles.h"
#include "ui/style/Tokens.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;

// Paints one treemap tile: its gradient, its white label and, in a large folder or system
// tile, the preview of what it holds. Painting only; the treemap decides what and where.
class TilePainter {
public:
    // A spot inside a tile with a help text of its own (an application icon of the grid).
    struct HelpSpot {
        QRectF rect;
        QString text;
        std::string bundle;   // the application whose icon goes there (its path)
        bool waiting = false; // the icon was not read yet, so the spot was left empty
    };
    struct Context {
        std::size_t otherCount = 0;
        std::int64_t otherSize = 0;
        // The current listing of a folder, none while it is not listed.
        std::function<std::optional<std::vector<MapNode>>(const MapNode &)> listing;
        std::vector<SystemPart> systemParts;
        bool withPreview = true;     // off while tiles glide to new places
        bool levelMeasuring = false; // the shown level is being measured: its folders' listings may still come
    };

    // Paints `tile` at `rect` (its drawn rectangle, possibly between two layouts) in `colors`.
    // Returns the help spots of what it drew inside.
    static std::vector<HelpSpot> paint(QPainter &painter, const TreemapTiles::Tile &tile, const QRectF &rect,
                                       const Tokens::Gradient &colors, const Context &context);
};
