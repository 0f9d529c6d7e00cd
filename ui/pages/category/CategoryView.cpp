#include "ui/pages/category/CategoryView.h"

#include "app/AppModel.h"
#include "ui/logic/category/GroupSelection.h"
#include "ui/logic/category/QuickPicks.h"
#include "ui/logic/category/SelectionFigures.h"
#include "ui/pages/category/BlockedFoldersBanner.h"
#include "ui/pages/category/CategoryHeader.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryRowsModel.h"
#include "ui/pages/category/CategoryStateView.h"
#include "ui/pages/category/ItemContextMenu.h"
#include "ui/pages/category/ItemRowDelegate.h"
#include "ui/pages/category/LocationEditor.h"
#include "ui/pages/category/SafetyHeader.h"
#include "ui/pages/category/SelectionBar.h"
#include "ui/services/AppIconCache.h"
#include "ui/services/AppIconNotifier.h"
#include "ui/services/DesktopServices.h"
#include "ui/style/TypeScale.h"

#include <QEvent>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Model changes come in bursts (one per category merged); the page applies them at most once
// per frame.
constexpr int frameMs = 16;

// The Tab stops among `widgets` and inside them, in that order.
std::vector<QWidget *> stopsOf(const std::vector<QWidget *> &widgets)
{
    std::vector<QWidget *> stops;
    const auto add = [&](QWidget *widget) {
        if (widget->focusPolicy() & Qt::TabFocus)
            stops.push_back(widget);
    };
    for (QWidget *widget : widgets) {
        add(widget);
        for (QWidget *inside : widget->findChildren<QWidget *>())
            add(inside);
    }
    return stops;
}
} // namespace

CategoryView::CategoryView(AppModel &model, Category category, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , list_(new CategoryListView(this))
{
    page_.category = category;
    rows_ = new CategoryRowsModel(page_, this);
    delegate_ = new ItemRowDelegate(model_, page_, this);
    delegate_->setWidgetRowHeight([this](const PageRow &row, int width) { return widgetRowHeight(row, width); });
    list_->setItemDelegate(delegate_);
    list_->setModel(rows_);
    connect(&AppIconCache::notifier(), &AppIconNotifier::iconRead, list_->viewport(), qOverload<>(&QWidget::update));

    QWidget *viewport = list_->viewport();
    header_ = new CategoryHeader(category, viewport);
    banner_ = new BlockedFoldersBanner(category, viewport);
    scanning_ = new CategoryStateView(CategoryStateView::Kind::scanning, category, viewport);
    empty_ = new CategoryStateView(CategoryStateView::Kind::empty, category, viewport);
    for (Safety safety : Safeties::all) {
        auto *header = new SafetyHeader(safety, viewport);
        safetyHeaders_[static_cast<std::size_t>(safety)] = header;
        connect(header, &SafetyHeader::buttonPressed, this, &CategoryView::pressGroupButton);
    }
    bar_ = new SelectionBar(category, viewport);
    // The widgets laid over the list keep their clicks: a press on the pinned bar must never
    // reach the row passing under it.
    for (QWidget *overlay : std::initializer_list<QWidget *>{header_, banner_, scanning_, empty_, bar_}) {
        overlay->setAttribute(Qt::WA_NoMousePropagation);
        overlay->hide();
    }
    for (SafetyHeader *header : safetyHeaders_) {
        header->setAttribute(Qt::WA_NoMousePropagation);
        header->hide();
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);

    // Tab reads the page from the top: the banner's buttons, the select-all row and its picks,
    // the groups' buttons, then the list they are laid over. They are the list's children, so
    // the list, made first, came before them; and the list cannot be moved after them, as it
    // would take its children along. They go before it instead, right after the page, which
    // takes a focus policy only while it anchors them.
    std::vector<QWidget *> overlays{banner_, bar_};
    overlays.insert(overlays.end(), safetyHeaders_.begin(), safetyHeaders_.end()); // shown in this order
    setFocusPolicy(Qt::TabFocus);
    QWidget *before = this;
    for (QWidget *stop : stopsOf(overlays)) {
        QWidget::setTabOrder(before, stop);
        before = stop;
    }
    setFocusPolicy(Qt::NoFocus);

    connect(banner_, &BlockedFoldersBanner::allowRequested, this, [this](FolderAccess::Permission permission) {
        DesktopServices::current().openAccessSettings(permission, Access::Topic::blockedFolder, this);
    });
    connect(banner_, &BlockedFoldersBanner::checkAgainRequested, &model_, &AppModel::recheckAccess);
    connect(bar_, &SelectionBar::selectAllPressed, this, &CategoryView::selectAllPressed);
    connect(bar_, &SelectionBar::quickPicked, this,
            [this](QuickPickKind kind) { model_.setSelection(page_.category, quickPickItems(kind, page_.items)); });

    connect(list_, &CategoryListView::rowsMoved, this, &CategoryView::placeOverlays);
    connect(list_, &CategoryListView::viewportWidthChanged, this, [this](int) {
        closeLocationEditor();
        relayoutTimer_.start();
    });
    connect(list_, &CategoryListView::viewportHeightChanged, this, &CategoryView::fitScrollBar);
    connect(list_, &CategoryListView::contextMenuRequested, this,
            [this](const QModelIndex &index, const QPoint &globalPos) { openContextMenu(index.row(), globalPos); });
    list_->setRowRules(
        [this](int row) {
            return std::size_t(row) < page_.rows.size() && page_.rows[std::size_t(row)].kind == PageRowKind::item;
        },
        [this](int row, const QRect &rowRect) { return delegate_->cardRect(std::size_t(row), rowRect); });
    connect(list_, &CategoryListView::currentRowChanged, this, [this](int row) {
        currentId_ = std::size_t(row) < page_.rows.size() && page_.rows[std::size_t(row)].kind == PageRowKind::item
                         ? page_.items[page_.rows[std::size_t(row)].item]->id
                         : std::string();
    });
    connect(list_, &CategoryListView::toggleRequested, this, [this](int row) {
        if (std::size_t(row) < page_.rows.size() && page_.rows[std::size_t(row)].kind == PageRowKind::item)
            model_.toggle(*page_.items[page_.rows[std::size_t(row)].item]);
    });
    connect(list_, &CategoryListView::expandRequested, this,
            [this](int row, bool expand) { delegate_->setExpanded(std::size_t(row), expand); });
    connect(delegate_, &ItemRowDelegate::rowResized, this, [this](int) { list_->relayoutNow(); });
    connect(delegate_, &ItemRowDelegate::locationActivated, this, &CategoryView::openLocationEditor);

    rebuildTimer_.setSingleShot(true);
    connect(&rebuildTimer_, &QTimer::timeout, this, &CategoryView::rebuild);
    relayoutTimer_.setSingleShot(true);
    relayoutTimer_.setInterval(0);
    connect(&relayoutTimer_, &QTimer::timeout, this, &CategoryView::relayout);

    connect(&model_, &AppModel::itemsChanged, this, &CategoryView::itemsChanged);
    connect(&model_, &AppModel::scanningChanged, this, &CategoryView::scheduleRebuild);
    connect(&model_, &AppModel::accessChanged, this, &CategoryView::scheduleRebuild);
    connect(&model_, &AppModel::selectionChanged, this, &CategoryView::refreshSelection);

    rebuild();
}

CategoryView::~CategoryView() = default;

SafetyHeader *CategoryView::safetyHeader(Safety safety) const
{
    return safetyHeaders_[static_cast<std::size_t>(safety)];
}

void CategoryView::focusFirstRow(Qt::FocusReason reason)
{
    const auto first = std::find_if(page_.rows.begin(), page_.rows.end(),
                                    [](const PageRow &row) { return row.kind == PageRowKind::item; });
    if (first != page_.rows.end())
        list_->setCurrentRow(int(first - page_.rows.begin()));
    list_->setFocus(reason);
}

void CategoryView::makeItemCurrent(const std::string &id)
{
    flush();
    const auto row = std::find_if(page_.rows.begin(), page_.rows.end(), [&](const PageRow &r) {
        return r.kind == PageRowKind::item && page_.items[r.item]->id == id;
    });
    if (row == page_.rows.end())
        return;
    list_->setCurrentRow(int(row - page_.rows.begin()));
    list_->showCurrentRow();
}

void CategoryView::itemsChanged()
{
    // Another category arriving only appends to the model's list: every position the page holds
    // still names the same item, and only the pointers move with the list. Anything else (a new
    // scan, a clean) leaves the positions meaningless, so the page is rebuilt at once instead of
    // ever reading an item that is gone.
    const std::vector<CleanupItem> &all = model_.items();
    const bool appended = all.size() > knownCount_ && (page_.order.empty() || all[page_.order.front()].id == firstId_);
    if (!appended) {
        rebuild();
        return;
    }
    page_.items = pageItemsAt(all, page_.order);
    // Items of this page arrived: shown on the next turn of the event loop. Other categories'
    // arrivals only change the header's figures and wait for the next frame.
    const bool ours = std::any_of(all.begin() + std::ptrdiff_t(knownCount_), all.end(),
                                  [this](const CleanupItem &item) { return item.category == page_.category; });
    knownCount_ = all.size();
    if (ours)
        rebuildTimer_.start(0);
    else
        scheduleRebuild();
}

void CategoryView::scheduleRebuild()
{
    if (rebuildTimer_.isActive())
        return;
    // At once after a quiet spell, else at most once per frame.
    const qint64 since = sinceRebuild_.isValid() ? sinceRebuild_.elapsed() : frameMs;
    rebuildTimer_.start(int(std::max<qint64>(0, frameMs - since)));
}

void CategoryView::flush()
{
    if (rebuildTimer_.isActive())
        rebuild();
    if (relayoutTimer_.isActive()) {
        relayoutTimer_.stop();
        relayout();
    }
}

void CategoryView::rebuild()
{
    rebuildTimer_.stop();
    sinceRebuild_.start();
    const std::vector<CleanupItem> &all = model_.items();
    std::vector<std::size_t> order = pageOrder(all, page_.category);
    std::vector<FolderAccess> blocked = model_.blockedFolders(page_.category);
    const bool scanning = model_.scanning().count(page_.category) > 0;
    const CategoryContent content = categoryContent(!order.empty(), scanning);
    // Positions are compared: since the last rebuild the list only grew at its end (anything else
    // rebuilt at once), so the same positions hold the same items.
    const bool changed = !built_ || content != page_.content || blocked != page_.blocked || order != page_.order;
    built_ = true;
    knownCount_ = all.size();
    if (!changed) {
        page_.items = pageItemsAt(all, page_.order);
        refreshSelection();
        return;
    }
    closeLocationEditor();
    // The current row stays with its item while the page lists it (the old rows' items may be
    // gone by now: the id was taken when the row became current).
    const std::string currentId = currentId_;
    rows_->beginRebuild();
    page_.order = std::move(order);
    page_.items = pageItemsAt(all, page_.order);
    firstId_ = page_.items.empty() ? std::string() : page_.items.front()->id;
    page_.blocked = std::move(blocked);
    page_.content = content;
    page_.groups = safetyGroups(page_.items);
    page_.rows = pageRows(content, !page_.blocked.empty(), page_.groups);
    page_.maxSize = pageMaxSize(page_.items);
    fitScrollBar();
    delegate_->setWidth(list_->viewport()->width());
    delegate_->resetRows();
    banner_->setBlocked(page_.blocked);
    rows_->endRebuild();
    list_->setEmptyState(content == CategoryContent::empty);
    if (!currentId.empty()) {
        for (std::size_t r = 0; r < page_.rows.size(); ++r) {
            if (page_.rows[r].kind == PageRowKind::item && page_.items[page_.rows[r].item]->id == currentId) {
                list_->setCurrentRow(int(r));
                break;
            }
        }
    }
    refreshSelection();
}

void CategoryView::fitScrollBar()
{
    // A list sure to be taller than the view shows its scroll bar from the start, so its rows are
    // measured once, at their final width, and not again when the bar appears. Any other list
    // shows it only while it overflows; the view's height decides, so this is asked again
    // whenever that height changes (a page is built before it has its height).
    const bool overflows =
        !page_.groups.empty() &&
        std::int64_t(page_.items.size()) * delegate_->minimumItemRowHeight() > list_->viewport()->height();
    const Qt::ScrollBarPolicy policy = overflows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    if (list_->verticalScrollBarPolicy() != policy)
        list_->setVerticalScrollBarPolicy(policy);
}

void CategoryView::refreshSelection()
{
    const std::set<std::string> &selection = model_.selection();
    const SelectionFigures figures = selectionFigures(page_.items, selection);
    // The figures' line takes room from the blurb beside it: a longer one can wrap the blurb
    // onto another line, and then the card's row must grow with it.
    const int cardWidth = delegate_->width() - 2 * pageSidePadding;
    const int cardHeight = header_->cardHeight(cardWidth);
    header_->setFigures(model_.total(page_.category), headerFiguresLine(figures));
    if (header_->cardHeight(cardWidth) != cardHeight) {
        for (std::size_t r = 0; r < page_.rows.size(); ++r) {
            if (page_.rows[r].kind == PageRowKind::header)
                delegate_->widgetRowResized(r);
        }
    }
    bar_->setFigures(figures);
    for (const SafetyGroup &group : page_.groups) {
        const bool all = std::all_of(group.members.begin(), group.members.end(),
                                     [&](std::size_t index) { return selection.count(page_.items[index]->id) > 0; });
        safetyHeader(group.safety)->setGroup(group.members.size(), group.bytes, all);
    }
    list_->viewport()->update();
    placeOverlays();
}

void CategoryView::relayout()
{
    delegate_->setWidth(list_->viewport()->width());
    list_->relayoutNow();
}

int CategoryView::widgetRowHeight(const PageRow &row, int width) const
{
    const int content = width - 2 * pageSidePadding;
    switch (row.kind) {
    case PageRowKind::header:
        return header_->cardHeight(content);
    case PageRowKind::banner:
        return banner_->heightForWidth(content);
    case PageRowKind::scanning:
        return scanning_->sizeHint().height();
    case PageRowKind::empty:
        return empty_->sizeHint().height();
    case PageRowKind::selectionBar:
        return bar_->bandHeight();
    case PageRowKind::safetyHeader:
        return safetyHeader(row.safety)->sizeHint().height();
    case PageRowKind::item:
        break;
    }
    return 0;
}

void CategoryView::placeOverlays()
{
    const QRect visible = list_->viewport()->rect();
    const int width = list_->viewport()->width();
    std::array<bool, 3> headerPlaced{};
    bool barPlaced = false;
    bool headerCardPlaced = false;
    bool bannerPlaced = false;
    bool scanningPlaced = false;
    bool emptyPlaced = false;

    for (std::size_t r = 0; r < page_.rows.size(); ++r) {
        const PageRow &row = page_.rows[r];
        if (row.kind == PageRowKind::item) {
            // Item rows come in one run after the first safety header; the next header is found by
            // skipping the group.
            const SafetyGroup &group = page_.groups[row.group];
            r += group.members.size() - 1;
            continue;
        }
        const QRect rowRect = list_->visualRect(rows_->index(int(r)));
        if (!rowRect.isValid())
            continue;
        const RowInsets insets = pageRowInsets(page_.rows, r);
        QRect content(pageSidePadding, rowRect.top() + insets.top, width - 2 * pageSidePadding,
                      rowRect.height() - insets.top - insets.bottom);
        QWidget *overlay = nullptr;
        switch (row.kind) {
        case PageRowKind::header:
            overlay = header_;
            headerCardPlaced = true;
            content.setHeight(content.height() + CategoryHeader::shadowBelow());
            break;
        case PageRowKind::banner:
            overlay = banner_;
            bannerPlaced = true;
            break;
        case PageRowKind::scanning:
            overlay = scanning_;
            scanningPlaced = true;
            break;
        case PageRowKind::empty:
            overlay = empty_;
            emptyPlaced = true;
            break;
        case PageRowKind::selectionBar:
            // The bar's band spans the page's side padding and stays at the top once its row
            // has scrolled past.
            overlay = bar_;
            barPlaced = true;
            content = QRect(0, std::max(0, content.top()), width, content.height());
            break;
        case PageRowKind::safetyHeader:
            overlay = safetyHeader(row.safety);
            headerPlaced[static_cast<std::size_t>(row.safety)] = true;
            break;
        case PageRowKind::item:
            break;
        }
        if (!overlay)
            continue;
        if (!content.intersects(visible)) {
            overlay->hide();
            continue;
        }
        if (overlay->geometry() != content)
            overlay->setGeometry(content);
        overlay->show();
    }
    if (!headerCardPlaced)
        header_->hide();
    if (!bannerPlaced)
        banner_->hide();
    if (!scanningPlaced)
        scanning_->hide();
    if (!emptyPlaced)
        empty_->hide();
    if (!barPlaced)
        bar_->hide();
    // Rows brought into view by the keys come out from under the pinned bar.
    list_->setCoveredTop(barPlaced && bar_->isVisible() ? bar_->bandHeight() : 0);
    for (Safety safety : Safeties::all) {
        if (!headerPlaced[static_cast<std::size_t>(safety)])
            safetyHeader(safety)->hide();
    }
    // Rows pass under the pinned bar; the header card's shadow under the banner.
    banner_->raise();
    for (SafetyHeader *header : safetyHeaders_)
        header->raise();
    bar_->raise();
    if (locationEditor_)
        locationEditor_->raise();
}

void CategoryView::pressGroupButton(Safety safety)
{
    for (const SafetyGroup &group : page_.groups) {
        if (group.safety == safety) {
            model_.replaceSelection(GroupSelection::afterPress(group.ids(page_.items), model_.selection()));
            return;
        }
    }
}

void CategoryView::selectAllPressed()
{
    const SelectionFigures figures = selectionFigures(page_.items, model_.selection());
    if (checkState(figures.selectedCount, figures.itemCount) == CheckState::all)
        model_.setSelection(page_.category, {});
    else
        model_.setSelection(page_.category, model_.items(page_.category));
}

QMenu *CategoryView::contextMenu(const std::string &id, QWidget *parent) const
{
    for (const CleanupItem *item : page_.items) {
        if (item->id == id)
            return ItemContextMenu::make(*item, parent);
    }
    return nullptr;
}

void CategoryView::openContextMenu(int row, const QPoint &globalPos)
{
    if (row < 0 || std::size_t(row) >= page_.rows.size() || page_.rows[std::size_t(row)].kind != PageRowKind::item)
        return;
    QMenu *menu = ItemContextMenu::make(*page_.items[page_.rows[std::size_t(row)].item], this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

void CategoryView::openLocationEditor(int row, const QRect &rect)
{
    closeLocationEditor();
    const CleanupItem &item = *page_.items[page_.rows[std::size_t(row)].item];
    locationEditor_ = new LocationEditor(QString::fromStdString(item.path), list_->viewport());
    locationEditor_->setGeometry(rect.adjusted(-2, -2, 2, 2));
    locationEditor_->show();
    locationEditor_->setFocus();
    locationEditor_->selectAll();
}

void CategoryView::closeLocationEditor()
{
    if (locationEditor_) {
        locationEditor_->deleteLater();
        locationEditor_->hide();
        locationEditor_ = nullptr;
    }
}

ItemRowRects CategoryView::revealItem(const std::string &id)
{
    flush();
    for (std::size_t r = 0; r < page_.rows.size(); ++r) {
        const PageRow &row = page_.rows[r];
        if (row.kind != PageRowKind::item || page_.items[row.item]->id != id)
            continue;
        // Rows far down exist once the batched layout has reached them.
        const QModelIndex index = rows_->index(int(r));
        if (!list_->visualRect(index).isValid())
            list_->layOutAll();
        list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
        placeOverlays();
        return delegate_->itemRects(r, list_->visualRect(index));
    }
    return {};
}

bool CategoryView::isExpanded(const std::string &id) const
{
    return delegate_->isExpanded(id);
}

void CategoryView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        delegate_->resetStyle(list_->style());
        relayoutTimer_.start();
    }
}
