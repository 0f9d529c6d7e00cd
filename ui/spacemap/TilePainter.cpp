/*
 * Paints a tile in layers: the gradient, then the label, then what previewFor picks for the room
 * below it. Text goes through withShadow, which paints it into one kept buffer, blurs its outline
 * into a second and draws both. Those two buffers are shared through kept(), so calls to
 * withShadow must not be nested: an inner one would wipe the outer one's picture. The application
 * grid is therefore painted straight onto the tile and wraps just its caption. makeScratch
 * prepares larger buffers ahead of time and adoptScratch swaps them in between paintings.
 */
#include "ui/spacemap/TilePainter.h"

#include "platform/ByteFormat.h"
#include "ui/logic/treemap/TilePreviewLogic.h"
#include "ui/services/AppIconCache.h"
#include "ui/style/PaintRatio.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor white(Qt::white);
// The label's shadow and the application icons' shadow (black).
constexpr qreal labelShadowOpacity = 0.30;
constexpr qreal iconShadowOpacity = 0.25;

QColor whiteAt(qreal opacity)
{
    QColor c = white;
    c.setAlphaF(opacity);
    return c;
}

QString bytes(std::int64_t value)
{
    return QString::fromStdString(formatBytes(value));
}

// One line of text in `font`, elided to `width`, drawn at `topLeft`; returns its height.
qreal drawLine(QPainter &painter, const QPointF &topLeft, qreal width, const QString &text, const QFont &font,
               const QColor &color, Qt::TextElideMode elide = Qt::ElideRight)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    // Callers subtract symbols, gaps and size texts from the row's width, so in a narrow tile the
    // room can come out negative; it counts as zero.
    const QString shown = metrics.elidedText(text, elide, std::max<qreal>(0, width));
    painter.drawText(QRectF(topLeft, QSizeF(std::max<qreal>(0, width), metrics.height())),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    // This is the font's line height, whatever the text, so a caller can place the next line by it
    // even after an empty one.
    return metrics.height();
}

// The images live from the first use to the end of the process, without a lock: painting and
// adopting have to stay on the same thread.
TilePainter::Scratch &kept()
{
    // Tiles are painted on the window's thread only.
    static TilePainter::Scratch scratch;
    return scratch;
}

// The white label casts a soft black shadow (30 %, blur 2) so it reads on light tiles too.
// The label is painted into an image first; its blurred silhouette goes underneath.
template <typename Draw>
void withShadow(QPainter &painter, const QRectF &area, Draw draw)
{
    const qreal dpr = paintRatio(painter);
    // The blur spreads past the label, so the buffer is widened on all four sides; without the
    // margin the shadow would end in a hard edge at the area's border.
    const qreal margin = Shadow::extent(2, QPointF());
    const QRectF padded = area.adjusted(-margin, -margin, margin, margin);
    // The label is painted into a corner of one buffer kept for the whole process: a big tile's
    // label would otherwise take fresh memory for every picture, which costs more to touch than
    // the painting takes. Its shadow goes into a second one.
    QImage &buffer = kept().layer;
    QImage &shadowBuffer = kept().shadow;
    // The buffer is measured in device pixels: a padded area of 120 by 40 at a ratio of 2 needs
    // 240 by 80.
    const QSize pixels = (padded.size() * dpr).toSize();
    if (pixels.isEmpty())
        return;
    // Gives an image of just the needed size over the top left corner of a kept buffer. Width and
    // height grow separately and do not shrink: a buffer of 300 by 50 asked for 200 by 80 becomes
    // 300 by 80. The returned image borrows the memory and has to use the kept buffer's bytes per
    // line, or its rows would be skewed. The buffer must not be replaced while the view is in use.
    const auto view = [&pixels](QImage &kept) {
        if (kept.width() < pixels.width() || kept.height() < pixels.height())
            kept = QImage(pixels.expandedTo(kept.size()), QImage::Format_ARGB32_Premultiplied);
        return kept.isNull() ? QImage()
                             : QImage(kept.bits(), pixels.width(), pixels.height(), kept.bytesPerLine(),
                                      QImage::Format_ARGB32_Premultiplied);
    };
    QImage layer = view(buffer);
    QImage shadow = view(shadowBuffer);
    // A buffer that could not be allocated costs this label, not the whole tile.
    if (layer.isNull() || shadow.isNull())
        return;
    layer.setDevicePixelRatio(dpr);
    // The corner still holds the previous label, which would show through without this.
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the layer is read for the blur.
        QPainter inner(&layer);
        inner.setRenderHint(QPainter::Antialiasing);
        inner.setRenderHint(QPainter::TextAntialiasing);
        // Moves the padded area's corner to the buffer's origin, so `draw` can use the same
        // coordinates as it would on the tile itself.
        inner.translate(-padded.topLeft());
        draw(inner);
    }
    // The blur works on the buffer's pixels, so its radius grows with the ratio: 2 becomes 4 at a
    // ratio of 2, and the shadow looks equally soft on both screens.
    Shadow::blurSilhouetteInto(layer, 2 * dpr, Palette::withOpacity(Qt::black, labelShadowOpacity), shadow);
    shadow.setDevicePixelRatio(dpr);
    painter.drawImage(padded.topLeft(), shadow);
    painter.drawImage(padded.topLeft(), layer);
}

void drawSymbol(QPainter &painter, const QRectF &box, const QString &name, const QColor &color)
{
    Symbols::paint(painter, box, name.toStdString(), color);
}

void paintWaiting(QPainter &painter, const QRectF &area)
{
    const QFont font = Type::font(TextStyle::caption);
    const QFontMetricsF metrics(font);
    const qreal side = Symbols::sizeForFont(font.pixelSize());
    const QColor color = whiteAt(0.75);
    drawSymbol(painter, QRectF(area.left(), area.top() + (metrics.height() - side) / 2, side, side),
               QStringLiteral("magnifyingglass"), color);
    drawLine(painter, QPointF(area.left() + side + 4, area.top()), area.width() - side - 4,
             QStringLiteral("Looking inside\u2026"), font, color);
}

// Lays the icons out row by row and returns a help spot for each shown entry that has a path. Must
// be called outside withShadow, because its caption uses the shared buffers.
std::vector<TilePainter::HelpSpot> paintAppGrid(QPainter &painter, const QRectF &area,
                                                const std::vector<MapNode> &biggest)
{
    const TilePreviewLogic::Grid grid = TilePreviewLogic::grid(area.width(), area.height());
    // A grid without columns or rows gives zero here, so the loop, with its division by the
    // columns, is not entered.
    const std::size_t shown = std::min<std::size_t>(biggest.size(), std::size_t(grid.columns) * grid.rows);
    std::vector<TilePainter::HelpSpot> spots;
    for (std::size_t i = 0; i < shown; ++i) {
        const int column = static_cast<int>(i % grid.columns);
        const int row = static_cast<int>(i / grid.columns);
        // A step of 42 is an icon of 34 and a gap of 8. With three columns, entry 4 lands in
        // column 1 of row 1, at 42 across and 42 down.
        const QRectF cell(area.left() + column * 42, area.top() + row * 42, 34, 34);
        if (!biggest[i].url)
            continue;
        // An icon still being read leaves its cell empty; the tile is drawn again when it is in.
        const QImage icon = AppIconCache::find(*biggest[i].url);
        if (!icon.isNull()) {
            Shadow::paintRoundedRect(painter, cell.adjusted(3, 3, -3, -3), 8,
                                     Palette::withOpacity(Qt::black, iconShadowOpacity), 2, QPointF(0, 1));
            painter.drawImage(cell, icon);
        }
        // The spot is kept even when the icon is missing: its path and the waiting flag tell the
        // caller which icon this tile still lacks.
        spots.push_back({cell, TilePreviewLogic::appHelp(biggest[i]), biggest[i].url->native(), icon.isNull()});
    }
    if (shown > 0) {
        // Rounds up, so a partly filled last row counts: 7 icons in 3 columns make (7 + 2) / 3 = 3
        // rows. The caption then starts at 3 * 42 - 8 + 6 = 124 below the area's top: the gap
        // under the last row is taken off and 6 put in its place.
        const int rowsUsed = static_cast<int>((shown + grid.columns - 1) / grid.columns);
        const qreal top = area.top() + rowsUsed * 42 - 8 + 6;
        withShadow(painter, QRectF(area.left(), top, area.width(), 16), [&](QPainter &p) {
            drawLine(p, QPointF(area.left(), top), area.width(), TilePreviewLogic::largestCaption(biggest.front()),
                     Type::font(TextStyle::caption2), whiteAt(0.85));
        });
    }
    return spots;
}

// Works in two passes: the first measures the sizes and the shortest names of the rows that fit by
// height, the second draws as many as stay readable at this width. The three lists share the index
// of `biggest`, so an entry must not be skipped in the first pass.
void paintRows(QPainter &painter, const QRectF &area, const MapNode &folder, const std::vector<MapNode> &biggest)
{
    const qreal width = std::max<qreal>(0, area.width());
    const QFont caption = Type::font(TextStyle::caption);
    const QFontMetricsF metrics(caption);
    const int fitting = std::min<int>(TilePreviewLogic::rowCount(area.height()), static_cast<int>(biggest.size()));
    std::vector<QString> sizes;
    std::vector<double> sizeWidths;
    std::vector<double> nameRooms;
    for (int i = 0; i < fitting; ++i) {
        const MapNode &entry = biggest[static_cast<std::size_t>(i)];
        // An entry without a size yet is listed as zero bytes.
        sizes.push_back(bytes(entry.size.value_or(0)));
        sizeWidths.push_back(metrics.horizontalAdvance(sizes.back()));
        nameRooms.push_back(
            metrics.horizontalAdvance(TilePreviewLogic::rowNameShortest(QString::fromStdString(entry.name))));
    }
    const int count = TilePreviewLogic::readableRowCount(fitting, width, sizeWidths, nameRooms);
    qreal y = area.top();
    for (int i = 0; i < count; ++i) {
        const MapNode &entry = biggest[static_cast<std::size_t>(i)];
        const QString &size = sizes[static_cast<std::size_t>(i)];
        const qreal symbol = TilePreviewLogic::rowSymbolSide;
        drawSymbol(painter, QRectF(area.left(), y + (metrics.height() - symbol) / 2, symbol, symbol),
                   entry.isDirectory ? QStringLiteral("folder") : QStringLiteral("doc"), whiteAt(0.8));
        const qreal nameLeft = area.left() + symbol + TilePreviewLogic::rowSymbolGap;
        // The name is cut in the middle, which keeps its start and its ending, such as a file's
        // extension, in view.
        drawLine(painter, QPointF(nameLeft, y), TilePreviewLogic::rowNameRoom(width, sizeWidths[std::size_t(i)]),
                 QString::fromStdString(entry.name), caption, white, Qt::ElideMiddle);
        painter.setPen(whiteAt(0.9));
        painter.drawText(QRectF(area.left(), y, width, metrics.height()), Qt::AlignRight | Qt::AlignVCenter, size);
        y += metrics.height() + 2;
        // The bar is held to the row's width, whatever share the entry has of its folder.
        const qreal bar = std::min(width, TilePreviewLogic::rowBarWidth(entry, folder, width));
        painter.setPen(Qt::NoPen);
        painter.setBrush(whiteAt(0.35));
        painter.drawRoundedRect(QRectF(area.left(), y, bar, 2), 1, 1);
        y += 2 + 5;
    }
}

// Draws as many parts as fit by height, then the note. Expects `total` to be at least 1, which the
// caller sees to.
void paintSystemParts(QPainter &painter, const QRectF &area, const std::vector<SystemPart> &parts, std::int64_t total)
{
    const int count = std::min<int>(TilePreviewLogic::systemPartCount(area.height()), static_cast<int>(parts.size()));
    const qreal width = std::max<qreal>(0, area.width());
    const QFont callout = Type::font(TextStyle::callout);
    const QFont calloutBold = Type::font(TextStyle::callout, Weight::semibold);
    const QFontMetricsF metrics(callout);
    qreal y = area.top();
    for (int i = 0; i < count; ++i) {
        const SystemPart &part = parts[static_cast<std::size_t>(i)];
        const QString size = bytes(part.bytes);
        // Measured in the semibold font the size is drawn in; the regular one would give a wrong
        // width and could let the name run into it.
        const qreal sizeWidth = QFontMetricsF(calloutBold).horizontalAdvance(size);
        drawSymbol(painter, QRectF(area.left() + 2.5, y + (metrics.height() - 11) / 2, 11, 11), part.icon, white);
        // The name gets what the symbol's column of 24, a gap of 6 and the size leave over: 200 -
        // 24 - 6 - 50 = 120 for a size 50 wide.
        drawLine(painter, QPointF(area.left() + 24, y), width - 24 - 6 - sizeWidth, part.name, callout, white);
        painter.setFont(calloutBold);
        painter.setPen(white);
        painter.drawText(QRectF(area.left(), y, width, metrics.height()), Qt::AlignRight | Qt::AlignVCenter, size);
        y += metrics.height() + 4;
        const qreal bar = std::min(width, TilePreviewLogic::systemBarWidth(part.bytes, total, width));
        painter.setPen(Qt::NoPen);
        painter.setBrush(whiteAt(0.4));
        painter.drawRoundedRect(QRectF(area.left(), y, bar, 3), 1.5, 1.5);
        y += 3 + 10;
    }
    // The note wraps within the room left; it is always shown.
    painter.setFont(Type::font(TextStyle::caption));
    painter.setPen(whiteAt(0.8));
    // The note gets the rest of the room plus 16: with the room's bottom at 280, a start at 270
    // leaves 26, and a start at 285 still leaves 16.
    painter.drawText(QRectF(area.left(), y, width, std::max<qreal>(0, area.bottom() - y) + 16),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Managed by the system. Sorvane never deletes system files."));
}

} // namespace

TilePainter::Scratch TilePainter::makeScratch(QSize pixels)
{
    // The sides are raised to zero before the conversion, as a negative one would become a huge
    // unsigned count, and multiplied as std::size_t, so a large picture does not overflow an int.
    Scratch scratch{
        QImage(pixels, QImage::Format_ARGB32_Premultiplied), QImage(pixels, QImage::Format_ARGB32_Premultiplied),
        Shadow::makeScratch(std::size_t(std::max(0, pixels.width())) * std::size_t(std::max(0, pixels.height())))};
    scratch.layer.fill(Qt::transparent);
    scratch.shadow.fill(Qt::transparent);
    return scratch;
}

void TilePainter::adoptScratch(Scratch scratch)
{
    // An offer must be at least as large both ways and differ in size. One of 500 by 200 does not
    // replace 300 by 300, although it has more pixels, since a tall label would no longer fit. An
    // empty kept image gives way to any real offer.
    const auto covers = [](const QImage &offered, const QImage &had) {
        return !offered.isNull() && offered.width() >= had.width() && offered.height() >= had.height() &&
               offered.size() != had.size();
    };
    if (covers(scratch.layer, kept().layer))
        kept().layer = std::move(scratch.layer);
    if (covers(scratch.shadow, kept().shadow))
        kept().shadow = std::move(scratch.shadow);
    // Handed on even when neither image was taken.
    Shadow::adoptScratch(std::move(scratch.blur));
}

// Returns early, with just the gradient, for a tile too small for a label. The pen and brush are
// set before save(), so the caller gets them back changed.
std::vector<TilePainter::HelpSpot> TilePainter::paint(QPainter &painter, const TreemapTiles::Tile &tile,
                                                      const QRectF &rect, const Tokens::Gradient &colors,
                                                      const Context &context)
{
    std::vector<HelpSpot> spots;
    if (rect.width() <= 0 || rect.height() <= 0)
        return spots;
    const qreal radius = TreemapTiles::cornerRadius(rect);
    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    fill.setColorAt(0, colors.first);
    fill.setColorAt(1, colors.second);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);

    const TreemapTiles::Label label = TreemapTiles::labelFor(rect);
    if (label == TreemapTiles::Label::none)
        return spots;

    // A tile without a node stands for the entries that are only counted, so its title and size
    // come from the context.
    const QString title =
        tile.node ? QString::fromStdString(tile.node->name) : TreemapTiles::othersTitle(context.otherCount);
    const QString size = bytes(tile.node ? tile.node->size.value_or(0) : context.otherSize);

    // Both ways out below need their restore(), or the clip would stay on for the next tile.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(rect, radius, radius);
    painter.setClipPath(clip);
    if (label == TreemapTiles::Label::small) {
        const QRectF area = rect.adjusted(7, 7, -7, -7);
        withShadow(painter, area, [&](QPainter &p) {
            const qreal h = drawLine(p, area.topLeft(), area.width(), title,
                                     Type::font(TextStyle::caption, Weight::semibold), white);
            if (TreemapTiles::smallLabelShowsSize(rect))
                drawLine(p, area.topLeft() + QPointF(0, h), area.width(), size, Type::font(TextStyle::caption2),
                         whiteAt(0.9));
        });
        painter.restore();
        return spots;
    }

    const QRectF area = rect.adjusted(12, 12, -12, -12);
    const QFont titleFont = Type::font(TextStyle::callout, Weight::semibold);
    const QFont sizeFont = Type::font(TextStyle::title3, Weight::bold);
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    const qreal sizeHeight = QFontMetricsF(sizeFont).height();
    withShadow(painter, QRectF(area.topLeft(), QSizeF(area.width(), titleHeight + 2 + sizeHeight)), [&](QPainter &p) {
        const QFont caption = Type::font(TextStyle::caption);
        const qreal side = Symbols::sizeForFont(caption.pixelSize());
        const QString symbol = !tile.node               ? QStringLiteral("square.grid.2x2.fill")
                               : tile.node->isDirectory ? QStringLiteral("folder.fill")
                                                        : QStringLiteral("doc.fill");
        drawSymbol(p, QRectF(area.left(), area.top() + (titleHeight - side) / 2, side, side), symbol, white);
        drawLine(p, QPointF(area.left() + side + 5, area.top()), area.width() - side - 5, title, titleFont, white);
        drawLine(p, QPointF(area.left(), area.top() + titleHeight + 2), area.width(), size, sizeFont, white);
    });

    // The preview is chosen for the rectangle being drawn, which in mid-glide differs from the one
    // stored in the tile.
    TreemapTiles::Tile placed = tile;
    placed.inset = rect;
    placed.label = label;
    const TreemapTiles::Preview preview = context.withPreview
                                              ? TreemapTiles::previewFor(placed, !context.systemParts.empty())
                                              : TreemapTiles::Preview::none;
    // The preview gets the tile's width less 24 and its height less 80, below the label.
    const QRectF room(area.left(), area.top() + titleHeight + 2 + sizeHeight + 2 + 8, rect.width() - 24,
                      rect.height() - 80);
    // This branch and the system one read tile.node unchecked, so they rely on previewFor choosing
    // them just for tiles that have a node.
    if (preview == TreemapTiles::Preview::folder) {
        const std::optional<std::vector<MapNode>> children = context.listing(*tile.node);
        // Application bundles are measured but never listed.
        const bool moreComing = context.levelMeasuring && !(tile.node->url && tile.node->url->extension() == ".app");
        switch (TilePreviewLogic::content(children, moreComing)) {
        case TilePreviewLogic::Content::waiting:
            withShadow(painter, room, [&](QPainter &p) { paintWaiting(p, room); });
            break;
        case TilePreviewLogic::Content::apps:
            spots = paintAppGrid(painter, room, TilePreviewLogic::biggest(children));
            break;
        case TilePreviewLogic::Content::rows:
            withShadow(painter, room,
                       [&](QPainter &p) { paintRows(p, room, *tile.node, TilePreviewLogic::biggest(children)); });
            break;
        }
    } else if (preview == TreemapTiles::Preview::system) {
        // A missing or zero size counts as 1, so the bars are not measured against a total of
        // zero.
        const std::int64_t total = std::max<std::int64_t>(tile.node->size.value_or(1), 1);
        // The shadow layer reaches to the tile's foot, so the wrapped note is never cut off.
        const QRectF layer(room.topLeft(), QPointF(room.right(), rect.bottom() - 4));
        // The layer is larger than the room. In a tile 300 high at 0, with a title of 16 and a
        // size of 20, the room runs from 60 to 280 and the layer to 296, which covers the 16 the
        // note may add.
        withShadow(painter, layer, [&](QPainter &p) { paintSystemParts(p, room, context.systemParts, total); });
    }
    painter.restore();
    return spots;
}
