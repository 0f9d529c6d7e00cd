#include "ui/spacemap/MapListView.h"

#include "app/MapNode.h"
#include "ui/components/FocusInView.h"
#include "ui/components/ListScroll.h"
#include "ui/components/SurfaceFocusRing.h"
#include "ui/logic/layout/ListCursor.h"
#include "ui/logic/layout/ScrollIntoView.h"
#include "ui/logic/spacemap/LevelEntries.h"
#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/spacemap/MapListModel.h"
#include "ui/spacemap/MapRowContext.h"
#include "ui/spacemap/MapRowDelegate.h"
#include "ui/spacemap/Shimmer.h"
#include "ui/style/FocusOrigin.h"
#include "ui/style/Motion.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The page's padding below the last row (the row's own gap already counts).
constexpr int bottomPadding = 24 - 8;
constexpr int scrollStep = 24;
// The ring lies around the row's card, a pixel clear of its edge.
constexpr int ringOutset = 3;
} // namespace

MapListView::MapListView(MapListModel &model, MapRowContext &context, QWidget *parent)
    : QAbstractItemView(parent)
    , model_(model)
    , context_(context)
    , delegate_(new MapRowDelegate(context, this))
    , shimmer_(Shimmer::newSweep(this))
{
    setObjectName(QStringLiteral("spaceMap.list"));
    setModel(&model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The range depends on the top part's height; a bar that came and went with it would
    // resize the viewport back and forth for ever, so the page keeps its bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    // A stop for the keys that move the current row (keyPressEvent); while there is no row to
    // make current, a ring around the page shows it has them. The controls in the top part come
    // into view as Tab reaches them.
    surfaceRing_ = new SurfaceFocusRing(this);
    FocusInView::keep(this, FocusInView::defaultMargin, FocusInView::Below::rows);
    FocusOrigin::watch();

    connect(shimmer_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        context_.shimmerPhase = value.toReal();
        // Only the bands of visible rows are repainted.
        const auto [first, last] = visibleRows();
        for (int row = first; row <= last; ++row) {
            if (rowNeedsShimmer(row)) {
                const RowLayout::Row geometry = delegate_->geometry(QRectF(rowRect(row)));
                viewport()->update(geometry.bar.toAlignedRect().adjusted(-1, -1, 1, 1));
            }
        }
    });
    // Rows that change only in what they show keep their places; new rows, fewer rows, or the
    // odd row moving take new places, which is arithmetic.
    connect(&model_, &QAbstractItemModel::modelReset, this, &MapListView::restack);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &MapListView::restack);
    connect(&model_, &QAbstractItemModel::dataChanged, this, &MapListView::restack);
    connect(&model_, &QAbstractItemModel::modelReset, this, &MapListView::updateShimmer);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &MapListView::updateShimmer);
    connect(&model_, &QAbstractItemModel::dataChanged, this, &MapListView::updateShimmer);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MapListView::updateShimmer);
    restack();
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
        // The rows move with the top part's foot (the measuring banner comes or goes, the notice
        // of a failed move): a ring seen whole stays in view, so the row the keys are on never
        // slips out of sight under them.
        const int ringed = ringedRow();
        const bool ringSeen = ringed >= 0 && viewport()->rect().contains(ringArea(ringed));
        topHeight_ = height;
        updateGeometries();
        if (ringSeen)
            reveal(ringed);
        viewport()->update();
        followPointer();
        refreshRing();
    }
}

void MapListView::restack()
{
    RowStack stack;
    stack.count = model_.rowCount();
    stack.rowHeight = int(std::ceil(delegate_->cellHeight()));
    stack.special = model_.specialRow();
    if (stack.special >= 0 && stack.special < stack.count) {
        stack.specialHeight = model_.row(stack.special).kind == MapListModel::Kind::toggle
                                  ? delegate_->toggleCellHeight()
                                  : delegate_->emptyCellHeight(viewport()->width());
    }
    const bool moved = stack.count != stack_.count || stack.rowHeight != stack_.rowHeight ||
                       stack.special != stack_.special || stack.specialHeight != stack_.specialHeight;
    stack_ = stack;
    if (moved) {
        updateGeometries();
        // The rows below the top part; the top part itself has not changed.
        const int rowsTop = std::max(0, topHeight_ - verticalScrollBar()->value());
        viewport()->update(QRect(0, rowsTop, viewport()->width(), std::max(0, viewport()->height() - rowsTop)));
        followPointer();
    }
    followRows();
}

int MapListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

void MapListView::updateGeometries()
{
    QScrollBar *bar = verticalScrollBar();
    const int content = topHeight_ + stack_.total() + bottomPadding;
    bar->setRange(0, std::max(0, content - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(scrollStep);
    QAbstractItemView::updateGeometries();
}

void MapListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    restack();
    updateShimmer();
}

void MapListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &)
{
    // Only the rows on screen among those that changed are painted again, never the top part
    // above them (the item view's own answer to a range is the whole viewport).
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    const auto [first, last] = visibleRows();
    const int from = std::max(first, topLeft.row());
    const int to = std::min(last, bottomRight.row());
    if (from > to)
        return;
    viewport()->update(rowRect(from).united(rowRect(to)));
}

void MapListView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
    // The ring's pixels moved with the rows.
    ring_.scroll(dx, dy);
    if (top_)
        top_->move(0, -verticalScrollBar()->value());
    followPointer();
}

QRect MapListView::rowRect(int row) const
{
    if (row < 0 || row >= stack_.count)
        return {};
    return QRect(0, topHeight_ + stack_.top(row) - verticalScrollBar()->value(), viewport()->width(),
                 stack_.height(row));
}

QRect MapListView::visualRect(const QModelIndex &index) const
{
    return index.isValid() && index.model() == &model_ ? rowRect(index.row()) : QRect();
}

int MapListView::rowAt(const QPoint &point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width())
        return -1;
    return stack_.rowAt(point.y() + verticalScrollBar()->value() - topHeight_);
}

QModelIndex MapListView::indexAt(const QPoint &point) const
{
    const int row = rowAt(point);
    return row < 0 ? QModelIndex() : model_.index(row);
}

std::pair<int, int> MapListView::visibleRows() const
{
    // From the top of the first row: the viewport's top and bottom edges.
    const int top = verticalScrollBar()->value() - topHeight_;
    const int bottom = top + viewport()->height() - 1;
    const int first = stack_.rowAt(std::max(0, top));
    if (bottom < 0 || first < 0)
        return {0, -1};
    const int last = stack_.rowAt(bottom);
    return {first, last < 0 ? stack_.count - 1 : last};
}

void MapListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != &model_)
        return;
    if (hint == PositionAtTop) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rowRect(index.row()).top());
        return;
    }
    reveal(index.row());
}

void MapListView::reveal(int row, std::optional<int> followingEnd)
{
    const QRect cell = rowRect(row);
    if (!cell.isValid())
        return;
    // The ring lies a little outside the row's card: it is seen whole, clear of the edges.
    const QRect shown = cell.united(ringArea(row));
    QScrollBar *bar = verticalScrollBar();
    const int end = shown.bottom() + 1;
    bar->setValue(ScrollIntoView::valueWithFollowing(bar->value(), shown.top(), end,
                                                     std::max(end, followingEnd.value_or(end)), viewport()->height()));
}

QModelIndex MapListView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // The item view's own current index is never used: the keys move current_ (keyPressEvent).
    return {};
}

bool MapListView::canBeCurrent(int row) const
{
    return row >= 0 && row < model_.rowCount() && model_.row(row).kind != MapListModel::Kind::empty;
}

bool MapListView::keyboardDriven() const
{
    return FocusOrigin::fromKeyboard(this);
}

int MapListView::ringedRow() const
{
    return keyboardDriven() && canBeCurrent(current_) ? current_ : -1;
}

void MapListView::restartRows()
{
    // The rows still shown are the last folder's: the first row is taken once the new ones are in.
    current_ = -1;
    leaving_.reset();
    firstWanted_ = keyboardDriven();
    // Brought into view only when the list's own key opened the folder: a click on a tile or a
    // crumb leaves the page at its top.
    revealFirst_ = std::exchange(openingByKey_, false);
    refreshRing();
}

void MapListView::followRows()
{
    if (leaving_) {
        followLeaving();
        refreshRing();
        return;
    }
    if (firstWanted_ || (current_ >= 0 && !canBeCurrent(current_))) {
        ListCursor::Rows rows{model_.rowCount(), [this](int row) { return canBeCurrent(row); }, {}};
        const int row = ListCursor::nearest(rows, firstWanted_ ? 0 : current_);
        if (row >= 0 && firstWanted_) {
            firstWanted_ = false;
            current_ = row;
            if (std::exchange(revealFirst_, false) && hasFocus())
                scrollTo(model_.index(row));
        } else if (!firstWanted_) {
            current_ = row;
        }
    }
    refreshRing();
}

void MapListView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (ListCursor::opensMenu(key, modifiers)) {
        event->accept();
        openCurrentMenu();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QAbstractItemView::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
    case Qt::Key_Left: {
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Return is the list's own (it opens), never the window's Clean; with no row current it
        // does nothing, and an arrow only makes one current.
        event->accept();
        if (!canBeCurrent(current_)) {
            if (!enter)
                step(Qt::Key_Down);
            return;
        }
        leaving_.reset();
        refreshRing();
        const MapListModel::Row r = model_.row(current_);
        if (r.kind == MapListModel::Kind::toggle) {
            // Return flips the smaller items as a click does; Right opens them and Left closes them.
            if (enter || (key == Qt::Key_Right) != context_.showSmall) {
                emit toggleClicked();
                // What opened comes into view under the toggle, as much as fits with the toggle.
                const int last = model_.rowCount() - 1;
                if (context_.showSmall && last > current_)
                    reveal(current_, rowRect(last).bottom() + 1);
                refreshRing();
            }
        } else if (enter && isBlocked(current_)) {
            // A folder that cannot be read cannot be opened either: Return presses its "Allow…".
            emit allowClicked(r.position);
        } else if (enter) {
            openingByKey_ = true;
            emit entryClicked(r.position);
            openingByKey_ = false;
        }
        return;
    }
    default:
        break;
    }
    const std::optional<ListCursor::Step> how = ListCursor::stepForKey(key);
    if (!how) {
        QAbstractItemView::keyPressEvent(event);
        return;
    }
    event->accept();
    // Nothing to make current yet (a folder still being listed): the keys scroll the page.
    if (!step(key))
        ListScroll::byStep(*verticalScrollBar(), *how);
}

bool MapListView::step(int key)
{
    const std::optional<ListCursor::Step> how = ListCursor::stepForKey(key);
    if (!how)
        return false;
    const RowStack stack = stack_;
    ListCursor::Rows rows{stack.count, [this](int row) { return canBeCurrent(row); },
                          [stack](int row) { return stack.top(row); }};
    const auto [first, last] = visibleRows();
    const int row = ListCursor::next(rows, current_, *how, viewport()->height(), last < first ? 0 : first);
    if (row < 0)
        return false;
    current_ = row;
    firstWanted_ = false;
    leaving_.reset();
    // Home shows the top of the page too, the header and the treemap above the first row; End
    // the end of the page, the padding under the last row.
    if (*how == ListCursor::Step::first)
        verticalScrollBar()->setValue(0);
    else if (*how == ListCursor::Step::last)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    reveal(row);
    refreshRing();
    return true;
}

QRect MapListView::ringArea(int row) const
{
    if (!canBeCurrent(row))
        return {};
    const QRectF cell(rowRect(row));
    // The toggle's ring goes around the toggle, not around an entry's card in its place.
    const QRectF card = model_.row(row).kind == MapListModel::Kind::toggle ? RowLayout::toggleCard(cell)
                                                                           : delegate_->geometry(cell).card;
    return card.toAlignedRect().adjusted(-ringOutset, -ringOutset, ringOutset, ringOutset);
}

void MapListView::refreshRing()
{
    ring_.place(*viewport(), ringArea(ringedRow()));
    if (surfaceRing_)
        surfaceRing_->setHeldBack(canBeCurrent(current_));
}

bool MapListView::event(QEvent *event)
{
    // A click anywhere, or a key here, changed whether the keyboard drives the list.
    if (FocusOrigin::changed(event))
        refreshRing();
    return QAbstractItemView::event(event);
}

void MapListView::openCurrentMenu()
{
    if (!canBeCurrent(current_) && !step(Qt::Key_Down))
        return;
    reveal(current_);
    refreshRing();
    const MapListModel::Row r = model_.row(current_);
    if (r.kind != MapListModel::Kind::entry)
        return;
    const QRect area = ringArea(current_);
    const QPoint at(area.left() + ringOutset + int(RowLayout::paddingH),
                    std::clamp(area.center().y(), 0, std::max(0, viewport()->height() - 1)));
    emit entryMenuRequested(r.position, viewport()->mapToGlobal(at));
}

void MapListView::focusInEvent(QFocusEvent *event)
{
    QAbstractItemView::focusInEvent(event);
    // Come by the keyboard: a row in view is current, seen whole with its ring, so the ring shows
    // where the keys start. The row that took the place of an entry moved to the Trash stays
    // current wherever it is: the listing may have come while a sheet still had the focus.
    const QRect shown = rowRect(current_);
    const bool inView = canBeCurrent(current_) && shown.bottom() >= 0 && shown.top() < viewport()->height();
    if (keyboardDriven() && canBeCurrent(current_) && (inView || leaving_)) {
        reveal(current_);
    } else if (keyboardDriven()) {
        ListCursor::Rows rows{model_.rowCount(), [this](int row) { return canBeCurrent(row); }, {}};
        const auto [first, last] = visibleRows();
        const int row = ListCursor::nearest(rows, last < first ? 0 : first);
        if (row >= 0) {
            current_ = row;
            firstWanted_ = false;
            reveal(row);
        }
    }
    refreshRing();
}

void MapListView::focusOutEvent(QFocusEvent *event)
{
    QAbstractItemView::focusOutEvent(event);
    refreshRing();
}

void MapListView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state & ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    const QRect area = event->rect();
    const auto [first, last] = visibleRows();
    for (int row = first; row <= last; ++row) {
        option.rect = rowRect(row);
        if (!option.rect.intersects(area))
            continue;
        option.state = state;
        if (row == hoveredRow_)
            option.state |= QStyle::State_MouseOver;
        delegate_->paint(&painter, option, model_.index(row));
    }
    ring_.paint(painter, event->region(), ringArea(ringedRow()), RowLayout::radius + ringOutset, palette());
}

void MapListView::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
    placeTop();
    restack(); // the empty-folder text wraps with the width
    updateGeometries();
}

bool MapListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        if (event->type() == QEvent::HoverLeave)
            pointer_.reset();
        else
            pointer_ = static_cast<QHoverEvent *>(event)->position().toPoint();
        followPointer();
        break;
    }
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void MapListView::setHoveredRow(int row)
{
    if (row == hoveredRow_)
        return;
    viewport()->update(rowRect(hoveredRow_));
    viewport()->update(rowRect(row));
    hoveredRow_ = row;
}

void MapListView::followPointer()
{
    setHoveredRow(pointer_ ? rowAt(*pointer_) : -1);
}

bool MapListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == top_ && event->type() == QEvent::LayoutRequest)
        placeTop();
    return QAbstractItemView::eventFilter(watched, event);
}

QRect MapListView::allowButtonRect(int row) const
{
    return delegate_->geometry(QRectF(rowRect(row))).allowButton.toAlignedRect();
}

bool MapListView::isBlocked(int row) const
{
    if (row < 0 || row >= model_.rowCount())
        return false;
    const MapListModel::Row r = model_.row(row);
    if (r.kind != MapListModel::Kind::entry || !context_.level || r.position >= context_.level->count())
        return false;
    const MapNode &node = context_.level->entry(r.position);
    return node.blocked && !node.managedBy;
}

RowLayout::NameLine MapListView::nameLine(int row) const
{
    if (row < 0 || row >= model_.rowCount())
        return {};
    const MapListModel::Row r = model_.row(row);
    if (r.kind != MapListModel::Kind::entry || !context_.level || r.position >= context_.level->count())
        return {};
    return delegate_->nameLine(QRectF(rowRect(row)), r.position);
}

void MapListView::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    pressedRow_ = event->button() == Qt::LeftButton ? row : -1;
    event->accept();
    // A click makes its row current, with no ring (FocusOrigin took it away as the press came).
    firstWanted_ = false;
    if (canBeCurrent(row)) {
        current_ = row;
        leaving_.reset();
    }
    refreshRing();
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
    const int row = rowAt(point);
    const int pressed = pressedRow_;
    pressedRow_ = -1;
    event->accept();
    if (event->button() != Qt::LeftButton || row < 0 || row != pressed)
        return;
    const MapListModel::Row r = model_.row(row);
    switch (r.kind) {
    case MapListModel::Kind::toggle:
        emit toggleClicked();
        return;
    case MapListModel::Kind::empty:
        return;
    case MapListModel::Kind::entry:
        break;
    }
    if (!context_.level || r.position >= context_.level->count())
        return;
    if (isBlocked(row) && allowButtonRect(row).contains(point)) {
        emit allowClicked(r.position);
        return;
    }
    emit entryClicked(r.position);
}

void MapListView::contextMenuEvent(QContextMenuEvent *event)
{
    // The Menu key: the current row's menu, at the row (the event's place is the pointer's).
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openCurrentMenu();
        return;
    }
    const int row = rowAt(event->pos());
    if (row < 0 || model_.row(row).kind != MapListModel::Kind::entry)
        return;
    emit entryMenuRequested(model_.row(row).position, event->globalPos());
}

bool MapListView::rowNeedsShimmer(int row) const
{
    const MapListModel::Row r = model_.row(row);
    return r.kind == MapListModel::Kind::entry && context_.level && r.position < context_.level->count() &&
           LevelEntries::isPending(context_.level->entry(r.position));
}

void MapListView::updateShimmer()
{
    bool needed = false;
    if (isVisible() && Motion::enabled()) {
        const auto [first, last] = visibleRows();
        for (int row = first; row <= last && !needed; ++row)
            needed = rowNeedsShimmer(row);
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
    QAbstractItemView::showEvent(event);
    updateShimmer();
}

void MapListView::hideEvent(QHideEvent *event)
{
    shimmer_->stop();
    QAbstractItemView::hideEvent(event);
}

std::optional<MapListView::RowKey> MapListView::keyOf(int row) const
{
    if (!canBeCurrent(row))
        return std::nullopt;
    const MapListModel::Row r = model_.row(row);
    if (r.kind == MapListModel::Kind::toggle)
        return RowKey{true, {}};
    if (!context_.level || r.position >= context_.level->count())
        return std::nullopt;
    return RowKey{false, context_.level->entry(r.position).id()};
}

bool MapListView::shows(int row, const RowKey &key) const
{
    if (row < 0 || row >= model_.rowCount())
        return false;
    const MapListModel::Row r = model_.row(row);
    if (key.toggle)
        return r.kind == MapListModel::Kind::toggle;
    if (r.kind != MapListModel::Kind::entry || !context_.level || r.position >= context_.level->count())
        return false;
    // As MapNode::id(), without making a string of every entry's.
    const MapNode &node = context_.level->entry(r.position);
    return node.url ? node.url->native() == key.id : node.name == key.id;
}

int MapListView::rowOf(const RowKey &key) const
{
    const int count = model_.rowCount();
    for (int row = 0; row < count; ++row) {
        if (shows(row, key))
            return row;
    }
    return -1;
}

void MapListView::entryLeaving(std::size_t position)
{
    int removed = -1;
    for (int row = 0; row < model_.rowCount() && removed < 0; ++row) {
        const MapListModel::Row r = model_.row(row);
        if (r.kind == MapListModel::Kind::entry && r.position == position)
            removed = row;
    }
    if (!context_.level || position >= context_.level->count())
        return;
    const RowKey key{false, context_.level->entry(position).id()};
    // An entry not shown as a row (in the closed smaller items) leaves the current row, if any,
    // on what it shows.
    if (removed < 0) {
        if (canBeCurrent(current_))
            leaving_ = Leaving{.removed = key, .follow = keyOf(current_), .removedRow = current_};
        return;
    }
    ListCursor::Rows rows{model_.rowCount(), [this](int row) { return canBeCurrent(row); }, {}};
    leaving_ = Leaving{.removed = key, .follow = keyOf(ListCursor::neighbour(rows, removed)), .removedRow = removed};
}

void MapListView::followLeaving()
{
    // The old listing, with the entry in it, stays until the move is over and the listings go.
    if (!leaving_->dropped) {
        if (context_.level && context_.level->listed())
            return;
        leaving_->dropped = true;
        current_ = -1;
    }
    if (!context_.level || !context_.level->listed())
        return;
    // The first listing after the move holds the entry only when it did not move: then the
    // current row stays on it.
    if (!leaving_->looked) {
        leaving_->looked = true;
        if (rowOf(leaving_->removed) >= 0)
            leaving_->follow = leaving_->removed;
    }
    // Looked for only when it is not where it was: sizes coming in move rows now and then.
    int found = -1;
    if (leaving_->follow)
        found = shows(current_, *leaving_->follow) ? current_ : rowOf(*leaving_->follow);
    ListCursor::Rows rows{model_.rowCount(), [this](int row) { return canBeCurrent(row); }, {}};
    const int row = ListCursor::afterRemoval(rows, found, leaving_->removedRow);
    if (row != current_) {
        current_ = row;
        if (row >= 0 && keyboardDriven())
            reveal(row);
    }
    // Once the level has settled, its rows stay where they are: the current row is an index again.
    if (context_.levelSettled)
        leaving_.reset();
}
