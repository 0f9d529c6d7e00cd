#include "ui/pages/category/CategoryListView.h"

#include "ui/components/SurfaceFocusRing.h"

#include <QContextMenuEvent>
#include <QResizeEvent>
#include <QScrollBar>

namespace {
constexpr int layoutBatch = 200;
constexpr int wheelStep = 24;
} // namespace

CategoryListView::CategoryListView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("category.list"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setLayoutMode(QListView::Batched);
    setBatchSize(layoutBatch);
    setUniformItemSizes(false);
    setSpacing(0);
    setDragEnabled(false);
    // A stop for the keys that scroll the rows; the ring around the list shows it has them.
    setFocusPolicy(Qt::StrongFocus);
    new SurfaceFocusRing(this);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
}

void CategoryListView::relayoutNow()
{
    // At the top there is no position to keep: the rows are laid out in batches again, the
    // first screen at once. Scrolled down, one pass over the cached heights keeps the place (a
    // batched layout would cut the scroll range to its first batch).
    if (verticalScrollBar()->value() == 0) {
        doItemsLayout();
        emit rowsMoved();
    } else {
        layOutAll();
    }
}

void CategoryListView::layOutAll()
{
    const int offset = verticalScrollBar()->value();
    setLayoutMode(QListView::SinglePass);
    doItemsLayout();
    setLayoutMode(QListView::Batched);
    verticalScrollBar()->setValue(offset);
    emit rowsMoved();
}

void CategoryListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    noteViewportSize();
    emit rowsMoved();
}

bool CategoryListView::viewportEvent(QEvent *event)
{
    // The viewport also narrows without the list changing size, when the scroll bar appears.
    if (event->type() == QEvent::Resize)
        noteViewportSize();
    return QListView::viewportEvent(event);
}

void CategoryListView::noteViewportSize()
{
    const int width = viewport()->width();
    if (width != lastWidth_) {
        lastWidth_ = width;
        emit viewportWidthChanged(width);
    }
    const int height = viewport()->height();
    if (height != lastHeight_) {
        lastHeight_ = height;
        emit viewportHeightChanged(height);
    }
}

void CategoryListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    emit rowsMoved();
}

void CategoryListView::updateGeometries()
{
    QListView::updateGeometries();
    // The list would step by its first row (the header card) per wheel notch.
    verticalScrollBar()->setSingleStep(wheelStep);
    emit rowsMoved();
}

void CategoryListView::timerEvent(QTimerEvent *event)
{
    QListView::timerEvent(event);
    // A batch of rows may have been laid out.
    emit rowsMoved();
}

void CategoryListView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit contextMenuRequested(index, event->globalPos());
    event->accept();
}
