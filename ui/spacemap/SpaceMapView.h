#pragma once

#include "app/MapNode.h"
#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/spacemap/MapRowContext.h"
#include "ui/spacemap/TreemapView.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class AppModel;
class FrameTick;
class MapHeader;
class MapListModel;
class MapListView;
class MapNavigation;
class QVariantAnimation;
class ScanBanner;
class SheetHost;
class SystemDataStrip;
class TrashFailureCard;

// The Space Map page: one level of the disk at a time, biggest first, as a treemap and a list,
// with the header, the breadcrumbs, the notice of a failed move to the Trash and the measuring
// banner above them. It keeps only its view
// state (the opened folders, whether hidden entries and the smaller items show, the entry
// waiting for the Trash) and derives everything it draws from the model. The model publishes
// a change for every measured entry; the page redraws for them at most once a frame, and less
// often when a redraw of a huge level takes longer.
class SpaceMapView : public QWidget {
    Q_OBJECT
public:
    explicit SpaceMapView(AppModel &model, QWidget *parent = nullptr);
    ~SpaceMapView() override;

    const std::vector<std::filesystem::path> &path() const { return path_; }
    // The shown folder; none at the top level.
    std::optional<std::filesystem::path> current() const;
    bool showHidden() const { return showHidden_; }
    bool showSmall() const { return showSmall_; }
    const std::optional<MapNode> &pendingTrash() const { return pendingTrash_; }
    const LevelSnapshot &level() const { return level_; }
    MapListView *list() const { return list_; }
    // Every entry the page lists has its size (or can never get one), and the level is listed.
    bool shownLevelComplete() const;
    // The level is complete and no redraw of it waits: the page shows the model as it is now.
    bool caughtUp() const;

    // Drills into an entry that can be opened (with the 0.2 s transition); nothing otherwise.
    void open(const MapNode &node);
    // One folder up (with the transition); nothing at the top level.
    void back();
    // Cuts the opened folders to their first `keep` (a breadcrumb).
    void cutPath(std::size_t keep);
    void setShowSmall(bool on);
    // Asks whether `node` should go to the Trash; only where the rules allow it.
    void requestTrash(const MapNode &node);

    // Levels of at least this many shown entries are ordered on the page's own worker while
    // sizes come in (LevelSnapshot::orderLaterFrom unless a test asks for fewer).
    void setOrderLaterFrom(std::size_t entries) { orderLaterFrom_ = entries; }

    // What the treemap gets for the shown level: the entries it can name in full, the rest
    // only counted.
    TreemapLevel treemapLevel() const;

signals:
    // The page has redrawn the shown level from the model.
    void levelShown();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setPath(std::vector<std::filesystem::path> path, bool animate);
    void onMapChanged();
    void scheduleRebuild();
    void rebuild();
    // Has the level's order made on the page's worker; see LevelSnapshot.
    void orderLater();
    // Shows the level as it stands: rows, header, banner, strip, treemap.
    void showLevel(bool newListing);
    void rebuildCleanable();
    void updateTreemap(bool newListing);
    void showBanner(bool shown);
    void crossFade(int milliseconds);
    void showMenu(std::size_t position, const QPoint &globalPosition);
    void moveToTrash(const MapNode &node);
    void listShownPath();
    SheetHost *sheetHost();

    AppModel &model_;
    std::vector<std::filesystem::path> path_;
    // The model's key of the shown level, kept with `path_`: the model's signals come once for
    // every measured entry, and each looks the level up.
    std::string levelKey_;
    bool showHidden_ = true;
    bool showSmall_ = false;
    std::optional<MapNode> pendingTrash_;

    LevelSnapshot level_;
    MapRowContext context_;
    MapListModel *rows_;
    MapListView *list_;
    QWidget *top_;
    MapHeader *header_;
    MapNavigation *navigation_;
    TrashFailureCard *trashFailure_;
    ScanBanner *banner_;
    QVariantAnimation *bannerMotion_;
    SystemDataStrip *strip_;
    QWidget *treemapSlot_;
    TreemapView *treemap_;
    FrameTick *rebuildTick_;           // the next redraw, with a frame of the page's animations
    QPointer<SheetHost> ownSheetHost_; // only when the page is not inside a main window

    QTimer treemapTimer_;
    qint64 lastTreemap_ = -1000;
    bool treemapLevelChanged_ = true;
    QElapsedTimer clock_;
    qint64 lastRebuild_ = -1000;
    qint64 lastCost_ = 0;
    bool bannerShown_ = false;
    bool ordering_ = false;
    qint64 lastOrder_ = -1000; // when the last order of a big level was asked for (clock_)
    std::size_t orderLaterFrom_ = LevelSnapshot::orderLaterFrom;
    LevelOrder::Scratch ordererScratch_; // the orderer's own, used by one order at a time
    // Last, so it goes first: an order still being made finishes while the page is whole.
    QThreadPool orderer_;
};
