#include "ui/spacemap/TreemapView.h"

#include "app/AppModel.h"
#include "app/LoopTurn.h"
#include "ui/services/AppIconCache.h"
#include "ui/services/AppIconNotifier.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/TypeScale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>
#include <QToolTip>
#include <QVariantAnimation>
#include <utility>

namespace {

constexpr int glideMilliseconds = 350;
// How long the picture of gliding tiles is painted at a time before the window may draw a frame.
constexpr qint64 buildSliceMilliseconds = 3;
// A turn of the loop this busy takes no second tile.
constexpr double busyTurnMilliseconds = 4;
constexpr qreal placeholderRadius = 14;
constexpr qreal placeholderFillOpacity = 0.05; // primary colour
// The hovered tile: white laid over it to raise its brightness a little, and its white ring.
constexpr qreal hoverRaiseOpacity = 0.06;
constexpr qreal hoverRingOpacity = 0.85;
constexpr qreal hoverRingWidth = 2;

std::vector<std::int64_t> sizesOf(const std::vector<MapNode> &nodes)
{
    std::vector<std::int64_t> sizes;
    sizes.reserve(nodes.size());
    for (const MapNode &node : nodes)
        sizes.push_back(node.size.value_or(0));
    return sizes;
}

QRectF lerp(const QRectF &a, const QRectF &b, qreal t)
{
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t, a.width() + (b.width() - a.width()) * t,
                  a.height() + (b.height() - a.height()) * t);
}

} // namespace

TreemapView::TreemapView(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("spaceMap.treemap"));
    setMouseTracking(true);
    setMinimumHeight(320);
    setMaximumHeight(320);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    glide_ = new QVariantAnimation(this);
    glide_->setStartValue(0.0);
    glide_->setEndValue(1.0);
    glide_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        progress_ = value.toReal();
        update();
    });
    connect(glide_, &QVariantAnimation::finished, this, [this] {
        progress_ = 1;
        update();
    });
    // The picture of the new tiles is painted a few tiles at a time while they glide, so no
    // frame has to paint all of them at once.
    build_.timer.setObjectName(QStringLiteral("treemap.buildTimer"));
    build_.timer.setSingleShot(true);
    connect(&build_.timer, &QTimer::timeout, this, [this] {
        if (!build_.active || build_.ready)
            return;
        if (!build_.prepared) {
            // Clearing a picture's worth of pixels is a slice of its own; fresh pixels come
            // from a worker, which starts the build again when they are in.
            if (prepareBuild(true))
                build_.timer.start(0);
            return;
        }
        build_.ready = buildSome(buildSliceMilliseconds);
        if (!build_.ready)
            build_.timer.start(0);
        else if (progress_ >= 1)
            update();
    });

    connect(&AppIconCache::notifier(), &AppIconNotifier::iconRead, this, &TreemapView::iconRead);
    watchAncestors();

    shimmer_ = Shimmer::newSweep(this);
    connect(shimmer_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        shimmerPhase_ = value.toReal();
        // The placeholder is all there is while the band sweeps.
        if (level_.nodes.empty())
            update();
    });
}

void TreemapView::setLevel(TreemapLevel level)
{
    // Tiles glide to their new places only when the sizes changed, not for every redraw.
    const bool sizesChanged = sizesOf(level.nodes) != sizesOf(level_.nodes) || level.restCount != level_.restCount ||
                              level.restSize != level_.restSize;
    level_ = std::move(level);
    relayout(sizesChanged);
    updatePlaceholderMotion();
}

void TreemapView::relayout(bool animate)
{
    std::vector<QRectF> drawn;
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        drawn.push_back(i < from_.size() && progress_ < 1 ? lerp(from_[i], tiles_[i].inset, progress_)
                                                          : tiles_[i].inset);

    selection_ = TreemapTiles::select(level_.nodes, level_.restCount, level_.restSize);
    std::vector<TreemapTiles::Tile> before =
        std::exchange(tiles_, TreemapTiles::tiles(level_.nodes, width(), height(), level_.restCount, level_.restSize));
    const bool sameTiles = std::equal(before.begin(), before.end(), tiles_.begin(), tiles_.end(),
                                      [](const auto &a, const auto &b) { return a.key() == b.key(); });
    // The picture shown has these tiles, perhaps at other sizes, while its successor is painted.
    const bool standIn = sameTiles && (!pictureDirty_ || build_.active) && pictureFits();
    pictureDirty_ = true;
    // The help spots belong to the picture of the tiles that were; the new picture brings its own.
    spots_.clear();
    build_.cancel();
    if (hovered_ && tileRect(*hovered_).isEmpty())
        hovered_.reset();
    followPointer();

    if (animate && Motion::enabled() && !tiles_.empty() && isVisible()) {
        // Tiles are matched by their place in the layout; new ones (all of them, after the
        // placeholder) grow from their own centre.
        from_ = drawn;
        for (std::size_t i = from_.size(); i < tiles_.size(); ++i)
            from_.push_back(QRectF(tiles_[i].inset.center(), QSizeF(0, 0)));
        from_.resize(tiles_.size());
        progress_ = 0;
        glide_->stop();
        Motion::start(glide_, glideMilliseconds);
        startBuild();
    } else {
        glide_->stop();
        progress_ = 1;
        from_.clear();
        // The same tiles on screen (sizes or previews changed while the level is measured):
        // the new picture is painted a few tiles at a time like a gliding one, and the one
        // shown stands in until it is ready, rather than the whole picture inside one frame.
        if (standIn && !tiles_.empty() && isVisible()) {
            startBuild();
            build_.standIn = true;
        }
    }
    update();
}

void TreemapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Hit tests must follow the new size at once, so the layout is redone now.
    relayout(false);
}

Tokens::Gradient TreemapView::colorsOf(const TreemapTiles::Tile &tile) const
{
    if (!tile.node)
        return Tokens::grey;
    const auto found = level_.colors.find(tile.node->id());
    if (found == level_.colors.end())
        return Tokens::grey;
    const std::size_t index = static_cast<std::size_t>(found->second) % Tokens::spaceMapPalette.size();
    return Tokens::spaceMapPalette[index];
}

TilePainter::Context TreemapView::context(bool withPreview) const
{
    TilePainter::Context context;
    context.otherCount = selection_.otherCount;
    context.otherSize = selection_.otherSize;
    context.systemParts = level_.systemParts;
    context.withPreview = withPreview;
    context.levelMeasuring = level_.measuring;
    const AppModel *model = &model_;
    context.listing = [model](const MapNode &node) -> std::optional<std::vector<MapNode>> {
        if (!node.url)
            return std::nullopt;
        const auto found = model->map().find(node.url->native());
        if (found == model->map().end())
            return std::nullopt;
        return found->second;
    };
    return context;
}

void TreemapView::paintPicture()
{
    startBuild();
    buildSome(-1);
    adoptBuild();
}

void TreemapView::Build::cancel()
{
    // The pixmap stays, to be painted over by the next picture.
    timer.stop();
    active = false;
    ready = false;
    spots.clear();
    stale.clear();
}

void TreemapView::startBuild()
{
    build_.cancel();
    build_.spots.assign(tiles_.size(), {});
    build_.next = 0;
    build_.prepared = false;
    build_.standIn = false;
    build_.active = true;
    build_.timer.start(0);
}

bool TreemapView::pictureFits() const
{
    return !picture_.isNull() && picture_.devicePixelRatio() == devicePixelRatioF() &&
           picture_.deviceIndependentSize() == QSizeF(size());
}

bool TreemapView::prepareBuild(bool mayWait)
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    // The picture before the one shown is painted over when it still fits: a picture takes
    // fresh memory only when the size changes, which costs more to touch than to paint.
    const auto fits = [&](const QPixmap &pixmap) { return pixmap.size() == pixels; };
    if (!fits(build_.pixmap)) {
        if (fits(sparePicture_)) {
            build_.pixmap = std::move(sparePicture_);
        } else if (fits(blank_)) {
            build_.pixmap = std::exchange(blank_, QPixmap());
        } else if (mayWait) {
            requestBlank(pixels);
            return false;
        } else {
            build_.pixmap = QPixmap(pixels);
        }
    }
    sparePicture_ = QPixmap();
    build_.pixmap.setDevicePixelRatio(dpr);
    build_.pixmap.fill(Qt::transparent);
    build_.prepared = true;
    return true;
}

void TreemapView::requestBlank(QSize pixels)
{
    if (blankAsked_ == pixels)
        return; // on its way
    blankAsked_ = pixels;
    // The tiles' label and preview buffers grow with the biggest picture painted so far: they
    // are made there too, the first time a picture is bigger than any before.
    static QSize scratchAsked;
    const bool scratch = pixels.width() > scratchAsked.width() || pixels.height() > scratchAsked.height();
    if (scratch)
        scratchAsked = pixels.expandedTo(scratchAsked);
    QPointer<TreemapView> self(this);
    QThreadPool::globalInstance()->start([self, pixels, scratch] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        TilePainter::Scratch buffers = scratch ? TilePainter::makeScratch(pixels) : TilePainter::Scratch();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, pixels, image = std::move(image), buffers = std::move(buffers)]() mutable {
                TilePainter::adoptScratch(std::move(buffers));
                if (!self || self->blankAsked_ != pixels)
                    return; // the view went, or has another size by now
                self->blankAsked_ = QSize();
                // The image's own pixels become the picture's: nothing is copied.
                self->blank_ = QPixmap::fromImage(std::move(image));
                if (self->build_.active && !self->build_.prepared)
                    self->build_.timer.start(0);
            },
            Qt::QueuedConnection);
    });
}

bool TreemapView::buildSome(qint64 budgetMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    if (!build_.prepared)
        prepareBuild(false);
    QPainter painter(&build_.pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TilePainter::Context full = context(true);
    // A tile is started only when the costliest one so far would still end within the slice,
    // and within a turn of the loop that is not already busy: a big tile with its preview takes
    // a few milliseconds. The slice's first tile is always painted, so the picture gets on.
    qint64 costliest = 0;
    for (bool first = true; build_.next < tiles_.size(); first = false) {
        if (budgetMilliseconds >= 0 && !first) {
            const qint64 projected = clock.nsecsElapsed() + costliest;
            if (projected > budgetMilliseconds * 1'000'000 ||
                LoopTurn::elapsedMs() + costliest / 1e6 > busyTurnMilliseconds)
                break;
        }
        const qint64 started = clock.nsecsElapsed();
        const std::size_t i = build_.next++;
        if (!tiles_[i].inset.isEmpty())
            build_.spots[i] = TilePainter::paint(painter, tiles_[i], tiles_[i].inset, colorsOf(tiles_[i]), full);
        costliest = std::max(costliest, clock.nsecsElapsed() - started);
    }
    return build_.next >= tiles_.size();
}

void TreemapView::adoptBuild()
{
    if (!build_.active)
        return;
    if (!build_.ready)
        buildSome(-1);
    QPixmap shown = std::move(picture_);
    picture_ = std::move(build_.pixmap);
    sparePicture_ = std::move(shown);
    spots_ = std::move(build_.spots);
    // Icons that came in after their tile was painted are painted into the picture now.
    staleTiles_ = std::move(build_.stale);
    pictureDirty_ = false;
    build_.cancel();
}

void TreemapView::iconRead(const QByteArray &bundle)
{
    const std::string path = bundle.toStdString();
    if (build_.active) {
        // Tiles of the picture being built that were painted without the icon.
        for (std::size_t i = 0; i < build_.next && i < build_.spots.size(); ++i) {
            for (const TilePainter::HelpSpot &spot : build_.spots[i]) {
                if (spot.waiting && spot.bundle == path)
                    build_.stale.insert(i);
            }
        }
        return;
    }
    if (pictureDirty_)
        return; // the whole picture is painted anew anyway
    for (std::size_t i = 0; i < spots_.size() && i < tiles_.size(); ++i) {
        for (const TilePainter::HelpSpot &spot : spots_[i]) {
            if (spot.waiting && spot.bundle == path) {
                staleTiles_.insert(i);
                update(tiles_[i].inset.toAlignedRect().adjusted(-1, -1, 1, 1));
                break;
            }
        }
    }
}

void TreemapView::repaintStaleTiles()
{
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TilePainter::Context full = context(true);
    for (const std::size_t i : staleTiles_) {
        if (i >= tiles_.size() || tiles_[i].inset.isEmpty())
            continue;
        // Tiles stand 5 points apart, so the pixel ring around this one holds nothing of another.
        const QRect area = tiles_[i].inset.toAlignedRect().adjusted(-1, -1, 1, 1);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(area, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        spots_[i] = TilePainter::paint(painter, tiles_[i], tiles_[i].inset, colorsOf(tiles_[i]), full);
    }
    staleTiles_.clear();
}

QString TreemapView::placeholderText() const
{
    return level_.nodes.empty() ? TreemapTiles::placeholderText(level_.pending) : QString();
}

void TreemapView::paintPlaceholder(QPainter &painter)
{
    const QRectF area = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(area, placeholderRadius, placeholderRadius);
    painter.fillPath(shape, Palette::withOpacity(Palette::primary(palette()), placeholderFillOpacity));
    painter.save();
    painter.setClipPath(shape);
    Shimmer::paint(painter, area, Motion::enabled() ? shimmerPhase_ : Shimmer::stillPhase);
    painter.restore();
    painter.setFont(Type::font(TextStyle::body));
    painter.setPen(Palette::secondary(palette()));
    painter.drawText(area, Qt::AlignCenter, placeholderText());
}

void TreemapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (level_.nodes.empty()) {
        paintPlaceholder(painter);
        return;
    }
    if (progress_ < 1) {
        // Gliding: tiles are drawn live at their in-between places, without previews.
        const TilePainter::Context plain = context(false);
        for (std::size_t i = 0; i < tiles_.size(); ++i) {
            const QRectF at = lerp(i < from_.size() ? from_[i] : tiles_[i].inset, tiles_[i].inset, progress_);
            TilePainter::paint(painter, tiles_[i], at, colorsOf(tiles_[i]), plain);
        }
        return;
    }
    if (build_.active && build_.standIn && !build_.ready && pictureFits()) {
        // The new picture is on its way; the one before stands in for a frame or two.
        painter.drawPixmap(0, 0, picture_);
        paintHover(painter);
        return;
    }
    adoptBuild();
    if (pictureDirty_ || !pictureFits())
        paintPicture();
    else if (!staleTiles_.empty())
        repaintStaleTiles();
    painter.drawPixmap(0, 0, picture_);
    paintHover(painter);
}

void TreemapView::paintHover(QPainter &painter)
{
    if (!hovered_)
        return;
    const QRectF ring = tileRect(*hovered_);
    if (ring.isEmpty())
        return;
    const qreal radius = TreemapTiles::cornerRadius(ring);
    QPainterPath shape;
    shape.addRoundedRect(ring, radius, radius);
    painter.fillPath(shape, Palette::withOpacity(Qt::white, hoverRaiseOpacity));
    QPen pen(Palette::withOpacity(Qt::white, hoverRingOpacity), hoverRingWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ring.adjusted(1, 1, -1, -1), std::max<qreal>(0, radius - 1),
                            std::max<qreal>(0, radius - 1));
}

QRectF TreemapView::tileRect(const std::string &key) const
{
    for (const TreemapTiles::Tile &tile : tiles_) {
        if (tile.key() == key)
            return tile.inset;
    }
    return {};
}

void TreemapView::setHovered(std::optional<std::string> key)
{
    if (key == hovered_)
        return;
    const QRectF before = hovered_ ? tileRect(*hovered_) : QRectF();
    hovered_ = std::move(key);
    const QRectF after = hovered_ ? tileRect(*hovered_) : QRectF();
    // Only the two tiles change; the picture underneath stays.
    update(before.toAlignedRect().adjusted(-2, -2, 2, 2));
    update(after.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void TreemapView::mouseMoveEvent(QMouseEvent *event)
{
    pointer_ = event->globalPosition();
    const auto index = TreemapTiles::tileAt(tiles_, event->position());
    setHovered(index ? std::optional(tiles_[*index].key()) : std::nullopt);
    QWidget::mouseMoveEvent(event);
}

void TreemapView::leaveEvent(QEvent *event)
{
    pointer_.reset();
    setHovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void TreemapView::followPointer()
{
    if (!pointer_)
        return;
    // Moved out from under the pointer, no tile is hovered; the place is kept, since the view
    // may come back under it (the leave event comes with the pointer's next move).
    const QPointF at = mapFromGlobal(*pointer_);
    const auto index = QRectF(rect()).contains(at) ? TreemapTiles::tileAt(tiles_, at) : std::nullopt;
    setHovered(index ? std::optional(tiles_[*index].key()) : std::nullopt);
}

void TreemapView::watchAncestors()
{
    for (const QPointer<QWidget> &ancestor : ancestors_) {
        if (ancestor)
            ancestor->removeEventFilter(this);
    }
    ancestors_.clear();
    // Up to the window: a page that scrolls moves one of them, not the view within its parent;
    // a part built as a window of its own and put into a page later tells by its parent change.
    for (QWidget *ancestor = parentWidget(); ancestor;
         ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        ancestors_.emplace_back(ancestor);
    }
}

bool TreemapView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move)
        followPointer();
    else if (event->type() == QEvent::ParentChange)
        watchAncestors();
    return QWidget::eventFilter(watched, event);
}

void TreemapView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    followPointer();
}

void TreemapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const auto index = TreemapTiles::tileAt(tiles_, event->position());
        pressed_ = index ? std::optional(tiles_[*index].key()) : std::nullopt;
    }
    QWidget::mousePressEvent(event);
}

void TreemapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const std::optional<std::string> pressed = std::exchange(pressed_, std::nullopt);
        const auto index = TreemapTiles::tileAt(tiles_, event->position());
        // A click is a press and a release on the same tile; a press carried onto another
        // tile opens neither. The others tile stands for many entries and opens none of them.
        if (index && tiles_[*index].node && pressed == tiles_[*index].key())
            emit openRequested(*tiles_[*index].node);
    }
    QWidget::mouseReleaseEvent(event);
}

QString TreemapView::helpAt(const QPointF &point) const
{
    const auto index = TreemapTiles::tileAt(tiles_, point);
    if (!index)
        return {};
    if (*index < spots_.size()) {
        for (const TilePainter::HelpSpot &spot : spots_[*index]) {
            if (spot.rect.contains(point))
                return spot.text;
        }
    }
    const TreemapTiles::Tile &tile = tiles_[*index];
    return tile.node ? TreemapTiles::namedHelp(*tile.node) : TreemapTiles::othersHelp(selection_.otherCount);
}

std::vector<TilePainter::HelpSpot> TreemapView::helpSpots(const std::string &key) const
{
    for (std::size_t i = 0; i < tiles_.size() && i < spots_.size(); ++i) {
        if (tiles_[i].key() == key)
            return spots_[i];
    }
    return {};
}

bool TreemapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = helpAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void TreemapView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        build_.cancel();
        pictureDirty_ = true;
    }
    if (event->type() == QEvent::ParentChange)
        watchAncestors();
    QWidget::changeEvent(event);
}

void TreemapView::updatePlaceholderMotion()
{
    // The shimmer runs only while the placeholder is on screen and motion is on.
    const bool wanted = level_.nodes.empty() && isVisible() && Motion::enabled();
    if (wanted && shimmer_->state() != QAbstractAnimation::Running)
        shimmer_->start();
    else if (!wanted)
        shimmer_->stop();
}

void TreemapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updatePlaceholderMotion();
}

void TreemapView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updatePlaceholderMotion();
}
