#include "ui/pages/category/CategoryListView.h"

#include "ui/components/ListScroll.h"
#include "ui/components/SurfaceFocusRing.h"
#include "ui/logic/category/ItemRowLayout.h"
#include "ui/logic/layout/ListCursor.h"
#include "ui/logic/layout/ScrollIntoView.h"
#include "ui/sheet/HeldKeys.h"
#include "ui/style/FocusOrigin.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr int layoutBatch = 200;
constexpr int wheelStep = 24;
// The ring lies around the card, a pixel clear of its edge, so it never crosses what the card
// shows.
constexpr int ringOutset = 3;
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
    // A stop for the keys that move the current row; while no row can be current (the scanning
    // state), the ring around the list shows it has them. The empty state is no stop
    // (setEmptyState).
    setFocusPolicy(Qt::StrongFocus);
    // Space ticks the current row as a check box does: once per press, however long it is held.
    HeldKeys::actOncePerPress(*this);
    surfaceRing_ = new SurfaceFocusRing(this);
    FocusOrigin::watch();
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
    // The ring's pixels moved with the rows.
    ring_.scroll(dx, dy);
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
    event->accept();
    // The Menu key: the current row's menu, at the row (the event's place is the pointer's).
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openCurrentMenu();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit contextMenuRequested(index, event->globalPos());
}

void CategoryListView::setRowRules(std::function<bool(int)> canBeCurrent,
                                   std::function<QRect(int, const QRect &)> ringShape)
{
    canBeCurrent_ = std::move(canBeCurrent);
    ringShape_ = std::move(ringShape);
}

bool CategoryListView::canBeCurrent(int row) const
{
    return model() && row >= 0 && row < model()->rowCount() && (!canBeCurrent_ || canBeCurrent_(row));
}

void CategoryListView::setCurrentRow(int row)
{
    current_ = canBeCurrent(row) ? row : -1;
    refreshRing();
}

void CategoryListView::showCurrentRow()
{
    if (!canBeCurrent(current_))
        return;
    revealRow(current_);
    refreshRing();
}

bool CategoryListView::keyboardDriven() const
{
    return FocusOrigin::fromKeyboard(this);
}

void CategoryListView::setEmptyState(bool empty)
{
    if (empty == emptyState_)
        return;
    emptyState_ = empty;
    setFocusPolicy(empty ? Qt::NoFocus : Qt::StrongFocus);
    refreshRing();
    if (empty && hasFocus())
        clearFocus();
}

int CategoryListView::ringedRow() const
{
    return keyboardDriven() && canBeCurrent(current_) ? current_ : -1;
}

void CategoryListView::reset()
{
    // The rows were built anew: the page makes the same item current again if it still lists it.
    current_ = -1;
    announced_ = -1;
    ring_.forget();
    QListView::reset();
    if (surfaceRing_)
        surfaceRing_->setHeldBack(emptyState_);
}

QModelIndex CategoryListView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // The item view's own current index is never used: the keys move current_ (keyPressEvent).
    return {};
}

void CategoryListView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (ListCursor::opensMenu(key, modifiers)) {
        event->accept();
        openCurrentMenu();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QListView::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On to the window: Return cleans what is ticked.
        event->ignore();
        return;
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Left: {
        event->accept();
        // With no current row yet, the key only makes one current.
        if (!canBeCurrent(current_)) {
            step(Qt::Key_Down);
            return;
        }
        refreshRing();
        const int row = current_;
        if (key == Qt::Key_Space) {
            emit toggleRequested(row);
        } else {
            emit expandRequested(row, key == Qt::Key_Right);
            // The row's new height is laid out by now; what it opened comes into view with it.
            revealRow(row);
        }
        return;
    }
    default:
        break;
    }
    if (const std::optional<ListCursor::Step> how = ListCursor::stepForKey(key)) {
        event->accept();
        // Nothing to make current (the scanning or the empty state): the keys scroll.
        if (!step(key))
            ListScroll::byStep(*verticalScrollBar(), *how);
        return;
    }
    QListView::keyPressEvent(event);
}

bool CategoryListView::step(int key)
{
    const std::optional<ListCursor::Step> how = ListCursor::stepForKey(key);
    if (!how || !model() || model()->rowCount() == 0)
        return false;
    const int count = model()->rowCount();
    // Rows far down have their places once the batched layout has reached them.
    if (!visualRect(model()->index(count - 1, 0)).isValid())
        layOutAll();
    const int offset = verticalOffset();
    ListCursor::Rows rows{count, [this](int row) { return canBeCurrent(row); },
                          [this, offset](int row) { return visualRect(model()->index(row, 0)).top() + offset; }};
    const int page = std::max(1, viewport()->height() - coveredTop_);
    const int row = ListCursor::next(rows, current_, *how, page, firstRowInView());
    if (row < 0)
        return false;
    current_ = row;
    // Home shows the top of the page too, the header card above the first item; End the end of
    // the page, the padding under the last item.
    if (*how == ListCursor::Step::first)
        verticalScrollBar()->setValue(0);
    else if (*how == ListCursor::Step::last)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    revealRow(row);
    refreshRing();
    return true;
}

void CategoryListView::revealRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    QRect rect = visualRect(index);
    if (!rect.isValid()) {
        layOutAll();
        rect = visualRect(index);
    }
    if (!rect.isValid())
        return;
    // The ring lies a little outside the row's card: it is seen whole, clear of the pinned bar
    // and of the bottom edge.
    rect |= ringArea(row);
    QScrollBar *bar = verticalScrollBar();
    const int cover = std::min(coveredTop_, viewport()->height() / 2);
    bar->setValue(ScrollIntoView::value(bar->value(), rect.top() - cover, rect.bottom() + 1 - cover,
                                        viewport()->height() - cover));
}

bool CategoryListView::rowInView(int row) const
{
    if (!canBeCurrent(row))
        return false;
    const QRect rect = visualRect(model()->index(row, 0));
    return rect.isValid() && rect.bottom() >= coveredTop_ && rect.top() < viewport()->height();
}

int CategoryListView::firstRowInView() const
{
    const QModelIndex index = indexAt(QPoint(viewport()->width() / 2, coveredTop_ + 1));
    if (index.isValid())
        return index.row();
    // Below the last row: the rows end above; else the view shows the first.
    return verticalScrollBar()->value() > 0 && model() ? model()->rowCount() : 0;
}

QRect CategoryListView::ringArea(int row) const
{
    if (!canBeCurrent(row))
        return {};
    const QRect rect = visualRect(model()->index(row, 0));
    if (!rect.isValid())
        return {};
    const QRect shape = ringShape_ ? ringShape_(row, rect) : rect;
    return shape.adjusted(-ringOutset, -ringOutset, ringOutset, ringOutset);
}

void CategoryListView::refreshRing()
{
    ring_.place(*viewport(), ringArea(ringedRow()));
    if (surfaceRing_)
        surfaceRing_->setHeldBack(emptyState_ || canBeCurrent(current_));
    if (current_ != announced_) {
        announced_ = current_;
        emit currentRowChanged(current_);
    }
}

void CategoryListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // Come by the keyboard: a row in view is current, so the ring shows where the keys start.
    if (keyboardDriven() && !rowInView(current_)) {
        ListCursor::Rows rows{model() ? model()->rowCount() : 0, [this](int row) { return canBeCurrent(row); }, {}};
        const int row = ListCursor::nearest(rows, firstRowInView());
        if (row >= 0) {
            current_ = row;
            revealRow(row);
        }
    }
    refreshRing();
}

void CategoryListView::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    refreshRing();
}

bool CategoryListView::event(QEvent *event)
{
    // A click anywhere, or a key here, changed whether the keyboard drives the list.
    if (FocusOrigin::changed(event))
        refreshRing();
    return QListView::event(event);
}

void CategoryListView::mousePressEvent(QMouseEvent *event)
{
    // A click makes its row current, with no ring (FocusOrigin took it away as the press came).
    const QModelIndex index = indexAt(event->position().toPoint());
    if (canBeCurrent(index.row()))
        current_ = index.row();
    refreshRing();
    QListView::mousePressEvent(event);
}

void CategoryListView::openCurrentMenu()
{
    if (!canBeCurrent(current_) && !step(Qt::Key_Down))
        return;
    revealRow(current_);
    refreshRing();
    const QRect area = ringArea(current_);
    if (!area.isValid())
        return;
    // At the row's leading edge, level with its middle where that is in view.
    const int y = std::clamp(area.center().y(), std::min(coveredTop_, viewport()->height() - 1),
                             std::max(0, viewport()->height() - 1));
    const QPoint at(area.left() + ringOutset + ItemRowGeometry::padding, y);
    emit contextMenuRequested(model()->index(current_, 0), viewport()->mapToGlobal(at));
}

void CategoryListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    QPainter painter(viewport());
    ring_.paint(painter, event->region(), ringArea(ringedRow()), ItemRowGeometry::radius + ringOutset, palette());
}
