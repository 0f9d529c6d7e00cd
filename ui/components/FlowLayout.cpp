/*
 * Wraps child items into rows by handing their size hints to Flow and applying the frames it
 * returns. The size queries and setGeometry() build their input with the same idealSizes(), so the
 * height promised for a width matches the rows later placed in it. Adding or taking an item
 * invalidates the layout, which makes Qt ask for the sizes again.
 */
#include "ui/components/FlowLayout.h"

#include "ui/logic/layout/Flow.h"

#include <cmath>
#include <vector>

namespace {

// The result can be shorter than `items`, so its indexes are not item indexes.
std::vector<Flow::Size> idealSizes(const QList<QLayoutItem *> &items)
{
    std::vector<Flow::Size> sizes;
    sizes.reserve(std::size_t(items.size()));
    for (QLayoutItem *item : items) {
        // Hidden widgets take no place, as in Qt's own layouts.
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        sizes.push_back({double(hint.width()), double(hint.height())});
    }
    return sizes;
}

} // namespace

FlowLayout::FlowLayout(qreal spacing, QWidget *parent)
    : QLayout(parent)
    , spacing_(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt() returns null once the list is empty, which ends the loop. Deleting a layout item
    // leaves its widget alive; that belongs to its parent widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    items_.append(item);
    invalidate();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem *item = items_.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    // Rows get the width inside the margins: 320 with margins of 10 leaves 300. Rounding the
    // height up keeps a fractional last row from being cut.
    const Flow::Size size = Flow::measure(idealSizes(items_), spacing_, double(width - m.left() - m.right()));
    return int(std::ceil(size.height)) + m.top() + m.bottom();
}

QSize FlowLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    // No width limit here, so the preferred size is that of one unbroken row.
    const Flow::Size size = Flow::measure(idealSizes(items_), spacing_, std::nullopt);
    return QSize(int(std::ceil(size.width)), int(std::ceil(size.height))) +
           QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // The widest child alone on a row: narrower than that the layout cannot go.
    const QMargins m = contentsMargins();
    const Flow::Size size = Flow::measure(idealSizes(items_), spacing_, 0.0);
    // The height stays at the margins alone, because the real one depends on the width and comes
    // from heightForWidth().
    return QSize(int(std::ceil(size.width)), 0) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const std::vector<Flow::Rect> frames =
        Flow::place(idealSizes(items_), spacing_,
                    {double(area.x()), double(area.y()), double(area.width()), double(area.height())});
    std::size_t next = 0;
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        // `next` advances for visible items only, in step with idealSizes(): with A, a hidden B
        // and C, C takes frames[1]. Both loops must skip by the same test.
        const Flow::Rect &f = frames[next++];
        item->setGeometry(QRect(int(std::lround(f.x)), int(std::lround(f.y)), int(f.width), int(f.height)));
    }
}
