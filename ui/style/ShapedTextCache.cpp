/*
 * Looks texts up in hashes kept per font and shapes or elides only on a miss; a returned reference
 * points into those hashes, so use it before a later call adds or clears entries.
 */
#include "ui/style/ShapedTextCache.h"

#include <QFontMetricsF>

namespace {
// More than any screenful of rows shows; a list scrolled from end to end starts again.
constexpr qsizetype textsKept = 4096;
} // namespace

ShapedTextCache::PerFont &ShapedTextCache::forFont(const QFont &font)
{
    for (PerFont &kept : fonts_) {
        if (kept.font == font)
            return kept;
    }
    fonts_.push_back({font, {}, {}});
    return fonts_.back();
}

const ShapedText &ShapedTextCache::shaped(const QString &text, const QFont &font)
{
    PerFont &kept = forFont(font);
    if (const auto found = kept.shaped.constFind(text); found != kept.shaped.constEnd())
        return *found;
    // Cleared before the insert, so the new entry survives; the font's elided forms stay.
    if (kept.shaped.size() >= textsKept)
        kept.shaped.clear();
    return *kept.shaped.insert(text, ShapedText(text, font));
}

const QString &ShapedTextCache::elided(const QString &text, const QFont &font, qreal width, Qt::TextElideMode mode)
{
    PerFont &kept = forFont(font);
    // The zero characters keep the parts apart: "A1" at width 20 and "A" at width 120 would
    // otherwise share a key.
    const QString key = text + QChar(0) + QString::number(width, 'g', 12) + QChar(0) + QString::number(int(mode));
    if (const auto found = kept.elided.constFind(key); found != kept.elided.constEnd())
        return *found;
    if (kept.elided.size() >= textsKept)
        kept.elided.clear();
    return *kept.elided.insert(key, QFontMetricsF(font).elidedText(text, mode, width));
}
