/*
 * Turns a symbol name into a tinted pixmap by looking up its SVG, rendering it at device size and
 * recolouring it. Results go into one shared cache, which painting reaches through pixmap(). The
 * cache has no lock, so calls must stay on the GUI thread.
 */
#include "ui/style/Symbols.h"

#include "ui/style/PaintRatio.h"
#include "ui/style/SymbolTable.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstring>

namespace {

// Enough for every symbol of a few screens at two sizes and both appearances.
constexpr int cacheLimit = 4000;

const Symbols::TableRow *find(std::string_view name)
{
    // A linear scan of exact matches; if a name were listed twice, the first row would win.
    for (const Symbols::TableRow &row : Symbols::table) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

QHash<QString, QPixmap> &cache()
{
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

QImage placeholder(int side, const QColor &color)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At side 24 the line is 2 wide and the box runs from 2 to 22, so the stroke stays inside the
    // image.
    const qreal line = std::max(1.0, side / 12.0);
    p.setPen(QPen(color, line));
    p.drawRect(QRectF(line, line, side - 2 * line, side - 2 * line));
    return image;
}

} // namespace

bool Symbols::contains(std::string_view name)
{
    return find(name) != nullptr;
}

QString Symbols::resourcePath(std::string_view name)
{
    const TableRow *row = find(name);
    if (!row)
        return {};
    return QStringLiteral(":/symbols/") + QString::fromLatin1(row->file) + QStringLiteral(".svg");
}

QPixmap Symbols::pixmap(std::string_view name, int px, const QColor &color, qreal dpr)
{
    if (px <= 0)
        return {};
    // Written as a negation so that NaN also falls back to 1.
    if (!(dpr > 0))
        dpr = 1;
    // Everything that changes the pixels is in the key, alpha included, for example
    // "lock|16|ff000000|2".
    const QString key = QString::fromUtf8(name.data(), qsizetype(name.size())) + QLatin1Char('|') +
                        QString::number(px) + QLatin1Char('|') + QString::number(color.rgba(), 16) + QLatin1Char('|') +
                        QString::number(dpr);
    auto &pixmaps = cache();
    if (const auto found = pixmaps.constFind(key); found != pixmaps.constEnd())
        return *found;

    // Device pixels: 15 at ratio 1.5 is 22.5, which rounds to 23.
    const int side = std::max(1, int(std::lround(px * dpr)));
    QImage image;
    const QString path = resourcePath(name);
    QSvgRenderer renderer;
    if (path.isEmpty() || !renderer.load(path)) {
        image = placeholder(side, color);
    } else {
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, side, side));
        // The SVGs draw in currentColor (black here); keep their coverage, take our colour.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(image);
    // Makes the pixmap draw at about px logical units instead of side.
    result.setDevicePixelRatio(dpr);
    // Empties the whole cache when full; pixmaps already returned share their data and stay valid.
    if (pixmaps.size() >= cacheLimit)
        pixmaps.clear();
    pixmaps.insert(key, result);
    return result;
}

void Symbols::paint(QPainter &painter, const QRectF &rect, std::string_view name, const QColor &color)
{
    // Rounds down so the square fits: 20.7 by 18.4 gives 18.
    const int px = int(std::floor(std::min(rect.width(), rect.height())));
    if (px <= 0)
        return;
    const qreal dpr = paintRatio(painter);
    const QPixmap image = pixmap(name, px, color, dpr);
    const QPointF topLeft(rect.center().x() - px / 2.0, rect.center().y() - px / 2.0);
    painter.drawPixmap(topLeft, image);
}

int Symbols::sizeForFont(qreal fontPixelSize)
{
    // A 13 px font gives 11.96, so 12.
    return std::max(1, int(std::lround(fontPixelSize * 0.92)));
}

void Symbols::clearCache()
{
    cache().clear();
}
