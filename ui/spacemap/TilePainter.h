#pragma once

#include "app/MapNode.h"
#include "ui/logic/spacemap/SystemParts.h"
#include "ui/logic/treemap/TreemapTiles.h"
#include "ui/style/Shadow.h"
#include "ui/style/Tokens.h"

#include <QImage>
#include <QRectF>
#include <QSize>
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

    // The buffers labels and previews are painted into before their shadow goes underneath,
    // kept for the whole process. Made and touched on any thread for pictures of up to
    // `pixels` (makeScratch), taken in on the window's thread where they are bigger than
    // the ones kept (adoptScratch): the first touch of fresh memory costs more than painting.
    struct Scratch {
        QImage layer;
        QImage shadow;
        Shadow::BlurScratch blur;
    };
    static Scratch makeScratch(QSize pixels);
    static void adoptScratch(Scratch scratch);

    // Paints `tile` at `rect` (its drawn rectangle, possibly between two layouts) in `colors`.
    // Returns the help spots of what it drew inside.
    static std::vector<HelpSpot> paint(QPainter &painter, const TreemapTiles::Tile &tile, const QRectF &rect,
                                       const Tokens::Gradient &colors, const Context &context);
};
