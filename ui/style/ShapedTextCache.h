#pragma once

#include "ui/style/ShapedText.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <vector>

// Lines of text drawn again and again (a list's names and figures, repainted many times a second
// while they update), each shaped once per font and kept, with the elided forms of a text for the
// widths it was fitted to. Shaping is most of what drawing a short line costs. The cache forgets
// everything of a font when it grows past a few thousand texts, and a font's texts when the font
// changes.
class ShapedTextCache {
public:
    const ShapedText &shaped(const QString &text, const QFont &font);
    // `text` elided to `width` as QFontMetricsF::elidedText does.
    const QString &elided(const QString &text, const QFont &font, qreal width, Qt::TextElideMode mode);

private:
    struct PerFont {
        QFont font;
        QHash<QString, ShapedText> shaped;
        QHash<QString, QString> elided;
    };
    PerFont &forFont(const QFont &font);

    std::vector<PerFont> fonts_;
};
