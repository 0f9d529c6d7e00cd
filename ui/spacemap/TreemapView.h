#pragma once

#include "app/MapNode.h"
#include "ui/logic/spacemap/SystemParts.h"
#include "ui/logic/treemap/TreemapTiles.h"
#include "ui/spacemap/Shimmer.h"
#include "ui/spacemap/TilePainter.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class AppModel;
class QVariantAnimation;

// What the Space Map page hands the treemap for the shown level.
struct TreemapLevel {
    std::vector<MapNode> nodes;                  // entries of at least 1 byte, largest first
    std::unordered_map<std::string, int> colors; // entry id -> index into the Space Map palette
    int pending = 0;                             // entries still waiting for a size
    std::vector<SystemPart> systemParts;         // the system estimate (top level only)
    std::size_t restCount = 0;                   // entries after `nodes`, counted into the others tile
    std::int64_t restSize = 0;                   // and their bytes
    bool measuring = false;                      // the level is being measured
};

// The treemap of the shown level: up to twelve named tiles and one for the rest, each large
// folder tile previewing what it holds. The picture is painted once into a pixmap and kept
// while nothing changes; hovering repaints only the tiles it enters and leaves, and clicks and
// help texts are hit-tested by the same rectangles the picture was painted from. The hovered
// tile is the one under the pointer also when the view moves under a still pointer (the page
// scrolls) or its tiles change.
class TreemapView : public QWidget {
    Q_OBJECT
public:
    explicit TreemapView(AppModel &model, QWidget *parent = nullptr);

    void setLevel(TreemapLevel level);

    // The key of the tile under the pointer ("__other" for the others tile), if any.
    const std::optional<std::string> &hovered() const { return hovered_; }
    // The tiles as laid out for the current size.
    const std::vector<TreemapTiles::Tile> &tiles() const { return tiles_; }
    // The text over the placeholder while there are no tiles ("Nothing here" or "Measuring…");
    // empty while tiles are shown.
    QString placeholderText() const;
    // The help text at a point: the tile's, or an application icon's inside it.
    QString helpAt(const QPointF &point) const;
    // The spots inside the tile with this key that have help texts of their own (application
    // icons), as last painted.
    std::vector<TilePainter::HelpSpot> helpSpots(const std::string &key) const;

    QSize sizeHint() const override { return {600, 320}; }

signals:
    // A named tile was clicked; the page opens it when it can be opened.
    void openRequested(const MapNode &node);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout(bool animate);
    void setHovered(std::optional<std::string> key);
    // Takes the hovered tile from where the pointer is now. Mouse events come only when the
    // pointer moves, but the view moves too, with its page (watchAncestors).
    void followPointer();
    void watchAncestors();
    void paintPicture();
    void startBuild();
    // Whether the picture shown can stand in for the one being built until that is ready: it
    // has the size and pixel ratio of the view.
    bool pictureFits() const;
    // Paints tiles of the picture being built for up to `budgetMilliseconds` (at least one
    // tile; all of them for a negative budget); returns whether it is complete.
    bool buildSome(qint64 budgetMilliseconds);
    // Gives the picture being built its pixels, cleared: the first slice of a build. Without a
    // picture of the right size to paint over, one is asked of a worker and this returns false
    // (unless `mayWait` is false: then the pixels are taken here).
    bool prepareBuild(bool mayWait);
    // Has a worker make a cleared picture of `pixels` (blank_), for the build to take in.
    void requestBlank(QSize pixels);
    // Makes the picture being built, completed first if need be, the one shown.
    void adoptBuild();
    void repaintStaleTiles();
    void iconRead(const QByteArray &bundle);
    void paintPlaceholder(QPainter &painter);
    // The hovered tile's raised brightness and ring, over the picture.
    void paintHover(QPainter &painter);
    void updatePlaceholderMotion();
    Tokens::Gradient colorsOf(const TreemapTiles::Tile &tile) const;
    TilePainter::Context context(bool withPreview) const;
    QRectF tileRect(const std::string &key) const;

    AppModel &model_;
    TreemapLevel level_;
    TreemapTiles::Selection selection_;
    std::vector<TreemapTiles::Tile> tiles_;
    std::vector<QRectF> from_; // drawn rectangles when the glide to new sizes started
    std::vector<std::vector<TilePainter::HelpSpot>> spots_;
    std::optional<std::string> hovered_;
    // Where the pointer is on the screen, from the last mouse move over the view; none once it
    // has left. It holds while the pointer stays still and the view moves under it.
    std::optional<QPointF> pointer_;
    std::vector<QPointer<QWidget>> ancestors_; // watched for moves
    std::optional<std::string> pressed_;       // the key of the tile the left button went down on
    QPixmap picture_;
    QPixmap sparePicture_; // the picture before, to paint the next one into
    // A cleared picture a worker made, and the size of the one asked for: the first touch of a
    // picture's worth of fresh memory costs the thread that makes it more than painting it.
    QPixmap blank_;
    QSize blankAsked_;
    bool pictureDirty_ = true;
    std::set<std::size_t> staleTiles_; // tiles of the picture to paint again (an icon came in)
    // The next picture, painted in slices while the tiles glide to their new places.
    struct Build {
        QPixmap pixmap;
        std::vector<std::vector<TilePainter::HelpSpot>> spots;
        std::set<std::size_t> stale; // painted before their icon came in
        std::size_t next = 0;        // the next tile to paint
        bool prepared = false;       // the pixmap has its size and is cleared
        bool standIn = false;        // the picture shown stands in until this one is ready
        bool active = false;
        bool ready = false;
        QTimer timer;
        void cancel();
    };
    Build build_;
    QVariantAnimation *glide_ = nullptr;
    qreal progress_ = 1;
    QVariantAnimation *shimmer_ = nullptr;
    qreal shimmerPhase_ = Shimmer::startPhase;
};
