#pragma once

#include "core/model/Category.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <string_view>

class QPalette;
class QStyle;
class QWidget;

// The parts of an item row that look the same on many rows (tags, the checkbox, the category's
// gradient icon), drawn once per look and device pixel ratio and then only copied: a screenful
// of rows stays cheap to paint while scrolling. Cleared when the palette or style changes.
class RowPixmaps {
public:
    QPixmap tag(const QString &text, const QColor &color, std::string_view icon, qreal dpr);
    QPixmap checkbox(bool checked, QSize size, const QPalette &palette, const QStyle *style, const QWidget *widget,
                     qreal dpr);
    // The tile and its shadow; the tile sits `margin` in from the pixmap's edges.
    QPixmap gradientIcon(Category category, int side, qreal dpr, int *margin);

    void clear() { cache_.clear(); }

private:
    QHash<QString, QPixmap> cache_;
};
