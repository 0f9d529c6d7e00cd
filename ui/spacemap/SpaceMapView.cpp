#include "ui/spacemap/SpaceMapView.h"

#include "app/AppModel.h"
#include "app/BackgroundTask.h"
#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "platform/ForegroundPlace.h"
#include "platform/ThreadPriority.h"
#include "ui/components/FadingSnapshot.h"
#include "ui/logic/spacemap/CleanableItems.h"
#include "ui/logic/spacemap/Crumbs.h"
#include "ui/logic/spacemap/HeaderText.h"
#include "ui/logic/spacemap/LevelEntries.h"
#include "ui/logic/spacemap/RowPresentation.h"
#include "ui/logic/spacemap/SmallEntries.h"
#include "ui/logic/spacemap/SystemParts.h"
#include "ui/logic/treemap/TreemapTiles.h"
#include "ui/services/DesktopServices.h"
#include "ui/services/FileIconLookup.h"
#include "ui/sheet/SheetHost.h"
#include "ui/sheet/SheetWindow.h"
#include "ui/spacemap/MapHeader.h"
#include "ui/spacemap/MapListModel.h"
#include "ui/spacemap/MapListView.h"
#include "ui/spacemap/MapNavigation.h"
#include "ui/spacemap/ScanBanner.h"
#include "ui/spacemap/SystemDataStrip.h"
#include "ui/spacemap/TrashFailureCard.h"
#include "ui/spacemap/TrashSheet.h"
#include "ui/style/FrameTick.h"
#include "ui/style/Motion.h"
#include "ui/style/PaintThreads.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QMenu>
#include <QMetaObject>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace fs = std::filesystem;

namespace {
constexpr int treemapHeight = 320;
constexpr qint64 treemapInterval = 250; // milliseconds between treemap pictures while measuring
constexpr qint64 orderInterval = 50;    // milliseconds between orders of a big level while measuring
constexpr qint64 frameSlack = 4;        // milliseconds a frame may come early (see scheduleRebuild)
constexpr int drillFadeMs = 200;        // opening a folder, going back
constexpr int toggleFadeMs = 250;       // the smaller items group opening or closing
} // namespace

SpaceMapView::SpaceMapView(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , showHidden_(Preferences::boolean(Preferences::Key::mapShowsHidden))
    , rows_(new MapListModel(level_, this))
    , list_(new MapListView(*rows_, context_, this))
    , top_(new QWidget)
    , header_(new MapHeader(top_))
    , navigation_(new MapNavigation(top_))
    , trashFailure_(new TrashFailureCard(model, top_))
    , banner_(new ScanBanner(top_))
    , bannerMotion_(new QVariantAnimation(this))
    , strip_(new SystemDataStrip(top_))
    , treemapSlot_(new QWidget(top_))
    , treemap_(new TreemapView(model, treemapSlot_))
    , rebuildTick_(new FrameTick([this] { rebuild(); }, this))
{
    setObjectName(QStringLiteral("page.spaceMap"));
    context_.level = &level_;
    orderer_.setMaxThreadCount(1);
    // The orderer's thread is made now, not while a first big listing arrives.
    keepThreads(orderer_);
    // Ordering a big level is bulk work beside the window, at the same priority as the model's.
    orderer_.start([] { ThreadPriority::lowerCurrentThread(); });
    clock_.start();
    // The rows show file icons by type: the type database loads while the first level is listed,
    // not in the first frame that shows rows. The paint engine's helper threads are made now too.
    FileIconLookup::loadTypesInBackground();
    keepPaintThreads();

    treemapSlot_->setObjectName(QStringLiteral("spaceMap.treemapSlot"));
    treemapSlot_->setFixedHeight(treemapHeight);
    auto *slotLayout = new QVBoxLayout(treemapSlot_);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    slotLayout->addWidget(treemap_);
    treemap_->setObjectName(QStringLiteral("spaceMap.treemap"));

    auto *topLayout = new QVBoxLayout(top_);
    topLayout->setContentsMargins(24, 24, 24, 18);
    topLayout->setSpacing(18);
    topLayout->addWidget(header_);
    topLayout->addWidget(navigation_);
    topLayout->addWidget(trashFailure_);
    topLayout->addWidget(banner_);
    topLayout->addWidget(strip_);
    topLayout->addWidget(treemapSlot_);
    banner_->hide();
    strip_->hide();
    list_->setTopWidget(top_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    // Tab reads the page as it is seen: the navigation row above, then the rows. The list was made
    // first, as the surface the top part lies on, and would come first.
    QWidget::setTabOrder(navigation_->lastStop(), list_);

    navigation_->setShowHidden(showHidden_);
    connect(navigation_, &MapNavigation::backRequested, this, &SpaceMapView::back);
    connect(navigation_, &MapNavigation::crumbRequested, this, &SpaceMapView::cutPath);
    connect(navigation_, &MapNavigation::showHiddenToggled, this,
            [](bool on) { Preferences::set(Preferences::Key::mapShowsHidden, on); });
    connect(navigation_, &MapNavigation::showInFileManagerRequested, this, [this] {
        if (const auto folder = current())
            DesktopServices::current().revealInFileManager(*folder);
    });
    connect(&ObservedSettings::instance(), &ObservedSettings::changed, this, [this](const QString &key) {
        if (key != QLatin1String(Preferences::Key::mapShowsHidden))
            return;
        showHidden_ = Preferences::boolean(Preferences::Key::mapShowsHidden);
        navigation_->setShowHidden(showHidden_);
        rebuild();
    });

    auto *backKey = new QShortcut(QKeySequence::Back, this);
    backKey->setContext(Qt::WindowShortcut);
    connect(backKey, &QShortcut::activated, this, [this] {
        // Keys meant for a sheet over the window never move the page beneath it.
        if (SheetHost *host = sheetHost(); host && host->isPresenting())
            return;
        back();
    });

    connect(list_, &MapListView::entryClicked, this, [this](std::size_t position) {
        if (position < level_.count())
            open(level_.entry(position));
    });
    connect(list_, &MapListView::toggleClicked, this, [this] { setShowSmall(!showSmall_); });
    connect(list_, &MapListView::allowClicked, this, [this](std::size_t) {
        DesktopServices::current().openAccessSettings(FolderAccess::Permission::filesAndFolders,
                                                      Access::Topic::blockedFolder, this);
    });
    connect(list_, &MapListView::entryMenuRequested, this, &SpaceMapView::showMenu);
    connect(treemap_, &TreemapView::openRequested, this, [this](const MapNode &node) { open(node); });

    bannerMotion_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(bannerMotion_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal shown = value.toReal();
        banner_->setMaximumHeight(int(shown * banner_->sizeHint().height()));
        if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(banner_->graphicsEffect()))
            effect->setOpacity(shown);
    });
    connect(bannerMotion_, &QVariantAnimation::finished, this, [this] {
        banner_->setGraphicsEffect(nullptr);
        banner_->setMaximumHeight(QWIDGETSIZE_MAX);
        banner_->setVisible(bannerShown_);
    });

    // Named, so that a slow-event log says which of the page's timers it was.
    treemapTimer_.setObjectName(QStringLiteral("spaceMap.treemapTimer"));
    rebuildTick_->setObjectName(QStringLiteral("spaceMap.rebuildTick"));
    treemapTimer_.setSingleShot(true);
    connect(&treemapTimer_, &QTimer::timeout, this, [this] {
        lastTreemap_ = clock_.elapsed();
        treemap_->setLevel(treemapLevel());
    });
    connect(&model_, &AppModel::mapChanged, this, &SpaceMapView::onMapChanged);
    // Once whatever dropped the listings is done, so a scan lists its top level first.
    connect(&model_, &AppModel::mapListingsDropped, this, &SpaceMapView::listShownPath, Qt::QueuedConnection);
    connect(&model_, &AppModel::mapProgressChanged, this, [this] {
        // The level's last size is in: show it now, not after the wait that keeps the redraws
        // of a huge level apart.
        if (bannerShown_ && !model_.mapProgress().contains(levelKey_))
            rebuild();
        else
            scheduleRebuild();
    });
    connect(&model_, &AppModel::mapUpdatingChanged, this, &SpaceMapView::scheduleRebuild);
    connect(&model_, &AppModel::diskChanged, this, &SpaceMapView::scheduleRebuild);
    connect(&model_, &AppModel::macInfoChanged, this, &SpaceMapView::scheduleRebuild);
    connect(&model_, &AppModel::accessChanged, this, &SpaceMapView::scheduleRebuild);
    connect(&model_, &AppModel::itemsChanged, this, [this] {
        rebuildCleanable();
        scheduleRebuild();
    });

    rebuildCleanable();
    navigation_->setPath(path_);
    rebuild();
}

SpaceMapView::~SpaceMapView()
{
    // A sheet host made for this page goes while the page is whole: its sheet closing on the
    // way out reaches the page.
    delete ownSheetHost_.data();
}

std::optional<fs::path> SpaceMapView::current() const
{
    if (path_.empty())
        return std::nullopt;
    return path_.back();
}

bool SpaceMapView::shownLevelComplete() const
{
    return level_.listed() && level_.pendingCount() == 0 && level_.ordered();
}

bool SpaceMapView::caughtUp() const
{
    return shownLevelComplete() && !rebuildTick_->pending() && !treemapTimer_.isActive() && !ordering_;
}

void SpaceMapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    model_.loadMap(current());
}

void SpaceMapView::open(const MapNode &node)
{
    if (!node.canOpen())
        return;
    std::vector<fs::path> deeper = path_;
    deeper.push_back(*node.url);
    setPath(std::move(deeper), true);
}

void SpaceMapView::back()
{
    if (path_.empty())
        return;
    std::vector<fs::path> up = path_;
    up.pop_back();
    setPath(std::move(up), true);
}

void SpaceMapView::cutPath(std::size_t keep)
{
    setPath(Crumbs::cut(path_, keep), false);
}

void SpaceMapView::setPath(std::vector<fs::path> path, bool animate)
{
    if (path == path_)
        return;
    if (animate)
        crossFade(drillFadeMs);
    path_ = std::move(path);
    levelKey_ = LevelEntries::levelKey(current());
    treemapLevelChanged_ = true;
    showSmall_ = false;
    context_.showSmall = false;
    navigation_->setPath(path_);
    list_->verticalScrollBar()->setValue(0);
    list_->restartRows();
    model_.loadMap(current());
    rebuild();
}

void SpaceMapView::crossFade(int milliseconds)
{
    if (!Motion::enabled() || !isVisible())
        return;
    // What the list showed, fading out over what replaces it.
    FadingSnapshot::fadeOut(list_->viewport()->grab(), list_->viewport(), milliseconds);
}

void SpaceMapView::setShowSmall(bool on)
{
    if (on == showSmall_)
        return;
    // The small rows fade in, or out, over what was there.
    crossFade(toggleFadeMs);
    showSmall_ = on;
    context_.showSmall = on;
    rows_->refresh(showSmall_);
}

void SpaceMapView::onMapChanged()
{
    // A listing the page points into that the model replaced or dropped must be let go of
    // before anything paints; a size filled in can wait for the next frame.
    const auto found = model_.map().find(levelKey_);
    const std::vector<MapNode> *listing = found == model_.map().end() ? nullptr : &found->second;
    if (!level_.sameListing(listing))
        rebuild();
    else
        scheduleRebuild();
}

void SpaceMapView::scheduleRebuild()
{
    if (rebuildTick_->pending())
        return;
    // At most once a frame, and never more than a quarter of the time when a redraw of a huge
    // level is slow, so the results it shows keep arriving. The redraw comes with a frame of the
    // page's animations (the banner's shine, the spinners, the treemap's glide), painted once
    // for both: the next one once the gap is nearly over, as frames come at about its length.
    const qint64 gap = std::max<qint64>(16, 3 * lastCost_);
    const qint64 since = clock_.elapsed() - lastRebuild_;
    rebuildTick_->request(int(std::max<qint64>(0, gap - since - frameSlack)));
}

void SpaceMapView::rebuildCleanable()
{
    context_.cleanable.clear();
    const std::vector<CleanupItem> &items = model_.items();
    for (const auto &[path, index] : CleanableItems::cleanableItems(items))
        context_.cleanable.emplace(path, items[index].safety);
}

void SpaceMapView::rebuild()
{
    QElapsedTimer cost;
    cost.start();
    rebuildTick_->cancel();

    const auto found = model_.map().find(levelKey_);
    const std::vector<MapNode> *listing = found == model_.map().end() ? nullptr : &found->second;
    const bool newListing = !level_.sameListing(listing);
    // Sizes filled in since the last redraw are read from the entries the model names.
    const AppModel::MapSizeLog log = model_.mapSizeLog(levelKey_);
    switch (
        level_.read(listing, {log.stamp, log.positions}, showHidden_, path_.empty(), model_.disk(), orderLaterFrom_)) {
    case LevelSnapshot::Reorder::none:
        break;
    case LevelSnapshot::Reorder::now:
        level_.orderNow();
        break;
    case LevelSnapshot::Reorder::later:
        orderLater();
        break;
    }
    showLevel(newListing);

    lastRebuild_ = clock_.elapsed();
    lastCost_ = cost.elapsed();
}

void SpaceMapView::orderLater()
{
    // One order at a time: a newer one is asked for when this one is back, if sizes came in
    // meanwhile. The level keeps the order it shows until then.
    if (ordering_)
        return;
    // While sizes pour into a big level its order is made a few times a second, not for every
    // frame: each is a pass over all of its entries on another core, beside the walks. The rows
    // show the sizes as they come in meanwhile; the first order, and the last once the measuring
    // is over, are made at once.
    if (level_.listed() && model_.mapProgress().contains(levelKey_) && clock_.elapsed() - lastOrder_ < orderInterval) {
        scheduleRebuild();
        return;
    }
    ordering_ = true;
    lastOrder_ = clock_.elapsed();
    // The job holds the level's ranks, which the level writes into again only once nothing else
    // holds them: it travels from the worker to the answer and is dropped there first thing.
    orderer_.start([this, job = level_.job()]() mutable {
        // Bulk work beside the window's thread like the model's walks: it waits for a place.
        LevelOrder::Order order = [&] {
            const ForegroundPlace place;
            return LevelSnapshot::make(job, ordererScratch_);
        }();
        QMetaObject::invokeMethod(
            this,
            [this, job = std::move(job), order = std::move(order)]() mutable {
                ordering_ = false;
                level_.take(job, std::move(order));
                job = {};
                // The order shows with the next redraw, together with the sizes that came in
                // meanwhile (and their next order is asked for then): one frame for both rather
                // than one each, while sizes pour in. Once the level's measuring is over nothing
                // else will redraw it, so it is redrawn at once.
                if (model_.mapProgress().contains(levelKey_))
                    scheduleRebuild();
                else
                    rebuild();
            },
            Qt::QueuedConnection);
    });
}

void SpaceMapView::showLevel(bool newListing)
{
    const bool atTop = path_.empty();
    const std::string &key = levelKey_;
    const bool updating = model_.mapUpdating().contains(key);
    context_.levelSettled = shownLevelComplete() && !updating && !model_.mapProgress().contains(key);
    // The rows first: they follow the level's split, which may just have changed.
    rows_->refresh(showSmall_);
    context_.blockedFolders = model_.blockedFolders();

    header_->set(atTop, HeaderText::title(current(), model_.macInfo()),
                 HeaderText::subtitle(current(), model_.macInfo()), level_.headerTotal(),
                 HeaderText::status(level_.pendingCount(), static_cast<int>(level_.count()), updating, atTop,
                                    model_.disk().total));

    const auto progress = model_.mapProgress().find(key);
    if (progress != model_.mapProgress().end())
        banner_->setProgress(progress->second.done, progress->second.total, updating);
    showBanner(progress != model_.mapProgress().end());

    const bool strip = atTop && model_.macInfo().has_value();
    if (strip)
        strip_->setInfo(*model_.macInfo());
    strip_->setVisible(strip);

    updateTreemap(newListing);
    emit levelShown();
}

TreemapLevel SpaceMapView::treemapLevel() const
{
    TreemapLevel level;
    std::int64_t namedBytes = 0;
    for (std::size_t position = 0; position < level_.count() && level.nodes.size() < TreemapTiles::maximumNamed;
         ++position) {
        const MapNode &node = level_.entry(position);
        // Unmeasured entries come last in the shown order, so the sized ones are all before them.
        if (!node.size)
            break;
        if (*node.size < 1)
            continue;
        level.nodes.push_back(node);
        level.colors.emplace(node.id(), level_.colorIndex(position));
        namedBytes += *node.size;
    }
    // The rest from the level's own totals: a big level's hundred thousand entries are not
    // gone through again for them.
    level.restCount = level_.sizedCount() - std::min(level_.sizedCount(), level.nodes.size());
    level.restSize = std::max<std::int64_t>(0, level_.sizedBytes() - namedBytes);
    // A level still being listed, or whose first order is still being made, has entries to
    // come: never "Nothing here" meanwhile.
    level.pending = level_.listed() ? level_.pendingCount() : std::max(1, level_.pendingCount());
    level.measuring = model_.mapProgress().contains(levelKey_);
    if (path_.empty())
        level.systemParts = SystemParts::systemParts(true, model_.macInfo(), level_.visibleEntries());
    return level;
}

void SpaceMapView::updateTreemap(bool newListing)
{
    // The treemap repaints its whole picture for a new level, so while sizes pour in it gets
    // them a few times a second. A new folder or listing, the settled level and anything while
    // it shows its placeholder it gets at once: the wait only spaces out tiles changing size,
    // and never leaves "Nothing here" standing over a level that has entries.
    const bool settled = level_.pendingCount() == 0 && !model_.mapProgress().contains(levelKey_);
    const qint64 since = clock_.elapsed() - lastTreemap_;
    if (treemapLevelChanged_ || newListing || settled || !treemap_->placeholderText().isEmpty() ||
        since >= treemapInterval) {
        treemapTimer_.stop();
        treemapLevelChanged_ = false;
        lastTreemap_ = clock_.elapsed();
        treemap_->setLevel(treemapLevel());
    } else if (!treemapTimer_.isActive()) {
        treemapTimer_.start(int(treemapInterval - since));
    }
}

void SpaceMapView::showBanner(bool shown)
{
    if (shown == bannerShown_)
        return;
    bannerShown_ = shown;
    // The banner fades in from the top edge and the parts below move with it.
    bannerMotion_->stop();
    if (!Motion::enabled() || !isVisible()) {
        banner_->setGraphicsEffect(nullptr);
        banner_->setMaximumHeight(QWIDGETSIZE_MAX);
        banner_->setVisible(shown);
        return;
    }
    auto *effect = new QGraphicsOpacityEffect(banner_);
    banner_->setGraphicsEffect(effect);
    banner_->show();
    bannerMotion_->setStartValue(shown ? 0.0 : 1.0);
    bannerMotion_->setEndValue(shown ? 1.0 : 0.0);
    Motion::start(bannerMotion_, 250);
}

SheetHost *SpaceMapView::sheetHost()
{
    if (SheetHost *host = SheetWindow::hostFor(this))
        return host;
    if (!ownSheetHost_)
        ownSheetHost_ = new SheetHost(window());
    return ownSheetHost_;
}

void SpaceMapView::showMenu(std::size_t position, const QPoint &globalPosition)
{
    if (position >= level_.count())
        return;
    const MapNode node = level_.entry(position);
    const RowPresentation::Menu entries = RowPresentation::menu(node, Scanner::home(), Rules::protectedPaths());
    if (!entries.reveal && !entries.copyPath && !entries.moveToTrash)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("spaceMap.menu"));
    if (entries.reveal) {
        QAction *reveal = menu.addAction(RowPresentation::revealText);
        reveal->setObjectName(QStringLiteral("spaceMap.menu.reveal"));
        connect(reveal, &QAction::triggered, this,
                [url = *node.url] { DesktopServices::current().revealInFileManager(url); });
    }
    if (entries.copyPath) {
        QAction *copy = menu.addAction(RowPresentation::copyPathText);
        copy->setObjectName(QStringLiteral("spaceMap.menu.copyPath"));
        connect(copy, &QAction::triggered, this,
                [url = *node.url] { DesktopServices::current().copyText(QString::fromStdString(url.native())); });
    }
    if (entries.moveToTrash) {
        menu.addSeparator();
        QAction *trash = menu.addAction(RowPresentation::moveToTrashText);
        trash->setObjectName(QStringLiteral("spaceMap.menu.moveToTrash"));
        connect(trash, &QAction::triggered, this, [this, node] { requestTrash(node); });
    }
    menu.exec(globalPosition);
}

void SpaceMapView::requestTrash(const MapNode &node)
{
    if (!node.url || !RowPresentation::canMoveToTrash(*node.url, Scanner::home(), Rules::protectedPaths()))
        return;
    pendingTrash_ = node;
    auto *sheet = new TrashSheet(node);
    connect(sheet, &TrashSheet::confirmed, this, [this] {
        if (pendingTrash_)
            moveToTrash(*pendingTrash_);
        pendingTrash_.reset();
    });
    connect(sheet, &QObject::destroyed, this, [this] { pendingTrash_.reset(); });
    sheetHost()->present(sheet);
}

void SpaceMapView::moveToTrash(const MapNode &node)
{
    // The model moves it and empties the listings when the move is over, whether or not this
    // page is still there; the page, if it is, lists its level again like after a scan, and
    // shows why when the move failed (TrashFailureCard). The list's current row goes to the
    // entry's neighbour then.
    const std::string id = node.id();
    for (std::size_t position = 0; position < level_.count(); ++position) {
        if (level_.entry(position).id() == id) {
            list_->entryLeaving(position);
            break;
        }
    }
    model_.moveMapEntryToTrash(*node.url);
}

void SpaceMapView::listShownPath()
{
    // Nothing is listed any more (a scan, a clean or a move to the Trash emptied the listings):
    // the shown folder first, then each folder on the way to it and the top level, so the
    // page and every step back show rows again. A page off screen lists its level when it
    // comes back.
    if (!isVisible())
        return;
    for (std::size_t i = path_.size(); i > 0; --i)
        model_.loadMap(path_[i - 1]);
    model_.loadMap(std::nullopt);
}
