#include "ui/spacemap/MapListView.h"

#include "app/MapNode.h"
#include "ui/logic/spacemap/LevelEntries.h"
#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/spacemap/MapListModel.h"
#include "ui/spacemap/MapRowContext.h"
#include "ui/spacemap/MapRowDelegate.h"
#include "ui/spacemap/Shimmer.h"
#include "ui/style/Motion.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVariantAnimation>

namespace {
// The page's padding below the last row (the row's own gap already counts).
constexpr int bottomPadding = 24 - 8;
} // namespace

MapListView::MapListView(MapListModel &model, MapRowContext &context, QWidget *parent)
    : QListView(parent)
    , model_(model)
    , context_(context)
    , delegate_(new MapRowDelegate(context, this))
    , shimmer_(Shimmer::newSweep(this))
{
    setObjectName(QStringLiteral("spaceMap.list"));
    setModel(&model_);
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list's own range leaves the top part out; a bar that came and went with it would
    // resize the viewport back and forth for ever, so the page keeps its bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(24);

    connect(shimmer_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        context_.shimmerPhase = value.toReal();
        // Only the bands of visible rows are repainted.
        const int height = viewport()->height();
        for (int row = firstVisibleRow(); row < model_.rowCount(); ++row) {
            const QRect cell = rowRect(row);
            if (cell.top() > height)
                break;
            if (cell.bottom() >= 0 && rowNeedsShimmer(row)) {
                const RowLayout::Row geometry = delegate_->geometry(QRectF(cell));
                viewport()->update(geometry.bar.toAlignedRect().adjusted(-1, -1, 1, 1));
            }
        }
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, &MapListView::updateShimmer);
    connect(&model_, &QAbstractItemModel::dataChanged, this, &MapListView::updateShimmer);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MapListView::updateShimmer);
}

void MapListView::setTopWidget(QWidget *top)
{
    top_ = top;
    top->setParent(viewport());
    top->installEventFilter(this);
    top->show();
    placeTop();
}

void MapListView::placeTop()
{
    if (!top_)
        return;
    const int width = viewport()->width();
    const int height = top_->hasHeightForWidth() ? top_->heightForWidth(width) : top_->sizeHint().height();
    top_->setGeometry(0, -verticalScrollBar()->value(), width, height);
    if (height != topHeight_) {
        topHeight_ = height;
        updateGeometries();
        viewport()->update();
    }
}

int MapListView::verticalOffset() const
{
    // The rows start below the top part.
    return QListView::verticalOffset() - topHeight_;
}

void MapListView::updateGeometries()
{
    QListView::updateGeometries();
    QScrollBar *bar = verticalScrollBar();
    const int content = contentsSize().height() + topHeight_ + bottomPadding;
    bar->setRange(0, std::max(0, content - viewport()->height()));
    bar->setPageStep(viewport()->height());
}

void MapListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    if (top_)
        top_->move(0, -verticalScrollBar()->value());
}

void MapListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect cell = visualRect(index);
    if (!cell.isValid())
        return;
    QScrollBar *bar = verticalScrollBar();
    if (hint == PositionAtTop || cell.top() < 0)
        bar->setValue(bar->value() + cell.top());
    else if (cell.bottom() > viewport()->height())
        bar->setValue(bar->value() + cell.bottom() - viewport()->height());
}

void MapListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    placeTop();
}

bool MapListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == top_ && event->type() == QEvent::LayoutRequest)
        placeTop();
    return QListView::eventFilter(watched, event);
}

QRect MapListView::rowRect(int row) const
{
    return visualRect(model_.index(row));
}

QRect MapListView::allowButtonRect(int row) const
{
    return delegate_->geometry(QRectF(rowRect(row))).allowButton.toAlignedRect();
}

RowLayout::NameLine MapListView::nameLine(int row) const
{
    const MapListModel::Row &r = model_.row(row);
    if (r.kind != MapListModel::Kind::entry || !context_.level || r.position >= context_.level->count())
        return {};
    return delegate_->nameLine(QRectF(rowRect(row)), r.position);
}

void MapListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    pressedRow_ = event->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
    event->accept();
}

void MapListView::mouseMoveEvent(QMouseEvent *event)
{
    // Hover is all the list does with the pointer; no dragging, no rubber band.
    QAbstractScrollArea::mouseMoveEvent(event);
}

void MapListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click is one click more, not a second action.
    event->accept();
}

void MapListView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    const int pressed = pressedRow_;
    pressedRow_ = -1;
    event->accept();
    if (event->button() != Qt::LeftButton || !index.isValid() || index.row() != pressed)
        return;
    const MapListModel::Row &row = model_.row(index.row());
    switch (row.kind) {
    case MapListModel::Kind::toggle:
        emit toggleClicked();
        return;
    case MapListModel::Kind::empty:
        return;
    case MapListModel::Kind::entry:
        break;
    }
    if (!context_.level || row.position >= context_.level->count())
        return;
    const MapNode &node = context_.level->entry(row.position);
    if (node.blocked && !node.managedBy && allowButtonRect(index.row()).contains(point)) {
        emit allowClicked(row.position);
        return;
    }
    emit entryClicked(row.position);
}

void MapListView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || model_.row(index.row()).kind != MapListModel::Kind::entry)
        return;
    emit entryMenuRequested(model_.row(index.row()).position, event->globalPos());
}

int MapListView::firstVisibleRow() const
{
    // The first row below the top part, or at the top edge once the top part is scrolled away.
    const QModelIndex first =
        indexAt(QPoint(RowLayout::pageInset + 1, std::max(0, topHeight_ - verticalScrollBar()->value())));
    return first.isValid() ? first.row() : 0;
}

bool MapListView::rowNeedsShimmer(int row) const
{
    const MapListModel::Row &r = model_.row(row);
    return r.kind == MapListModel::Kind::entry && context_.level && r.position < context_.level->count() &&
           LevelEntries::isPending(context_.level->entry(r.position));
}

void MapListView::updateShimmer()
{
    bool needed = false;
    if (isVisible() && Motion::enabled()) {
        const int height = viewport()->height();
        for (int row = firstVisibleRow(); row < model_.rowCount() && !needed; ++row) {
            const QRect cell = rowRect(row);
            if (cell.top() > height)
                break;
            needed = cell.bottom() >= 0 && rowNeedsShimmer(row);
        }
    }
    if (needed && shimmer_->state() != QAbstractAnimation::Running)
        shimmer_->start();
    else if (!needed && shimmer_->state() == QAbstractAnimation::Running)
        shimmer_->stop();
    if (!Motion::enabled())
        context_.shimmerPhase = Shimmer::stillPhase;
}

void MapListView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    updateShimmer();
}

void MapListView::hideEvent(QHideEvent *event)
{
    shimmer_->stop();
    QListView::hideEvent(event);
}
