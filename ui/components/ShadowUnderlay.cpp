#include "ui/components/ShadowUnderlay.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QSplitter>

namespace {

// Whether the shadow may move from `host` up to its parent. It never leaves a window or the
// viewport of a scroll area (beyond it the piece is not on screen), and never enters a
// splitter, which would take any child widget for a pane of its own.
bool canLeave(const QWidget *host)
{
    const QWidget *parent = host->parentWidget();
    if (host->isWindow() || !parent || qobject_cast<const QSplitter *>(parent))
        return false;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(parent);
    return !area || area->viewport() != host;
}

} // namespace

ShadowUnderlay::ShadowUnderlay(QWidget *piece, QMargins reach, Paint paint)
    : QWidget(piece)
    , piece_(piece)
    , reach_(reach)
    , paint_(std::move(paint))
{
    setObjectName(QStringLiteral("shadowUnderlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Until the piece has a parent the underlay waits inside it, hidden.
    hide();
    // Moved up into an ancestor, it is no child of the piece: it goes with the piece all the same.
    connect(piece, &QObject::destroyed, this, [this] {
        hide();
        deleteLater();
    });
    watchAncestors();
    place();
}

void ShadowUnderlay::setReach(QMargins reach)
{
    if (reach == reach_)
        return;
    reach_ = reach;
    place();
    update();
}

void ShadowUnderlay::watchAncestors()
{
    for (const QPointer<QWidget> &widget : watched_) {
        if (widget)
            widget->removeEventFilter(this);
    }
    watched_.clear();
    for (QWidget *widget = piece_; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        widget->installEventFilter(this);
        watched_.emplace_back(widget);
    }
}

void ShadowUnderlay::place()
{
    QWidget *piece = piece_;
    QWidget *host = piece && !piece->isWindow() ? piece->parentWidget() : nullptr;
    if (!host) {
        if (piece && parentWidget() != piece)
            setParent(piece);
        hide();
        return;
    }
    // The shadow's area, first in the piece's parent, then in each ancestor up to the first
    // that holds all of it.
    QRect area = piece->geometry().marginsAdded(reach_);
    QWidget *branch = piece;
    while (!host->rect().contains(area) && canLeave(host)) {
        area.translate(host->pos());
        branch = host;
        host = host->parentWidget();
    }
    if (parentWidget() != host)
        setParent(host);
    if (geometry() != area)
        setGeometry(area);
    const QObjectList &siblings = host->children();
    if (siblings.indexOf(this) + 1 != siblings.indexOf(branch))
        stackUnder(branch);
    const bool shown = piece->isVisibleTo(host);
    if (isHidden() == shown)
        setVisible(shown);
    // Placed while its host was being drawn by QWidget::render (a sheet's snapshot lays the
    // sheet out then), the underlay took over the host's updates switched off for the drawing,
    // and would never be drawn again: it follows its host's setting once more.
    if (!updatesEnabled() && host->updatesEnabled())
        setUpdatesEnabled(true);
}

bool ShadowUnderlay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        watchAncestors();
        place();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ShadowUnderlay::paintEvent(QPaintEvent *)
{
    if (!piece_ || !paint_)
        return;
    QPainter painter(this);
    paint_(painter, QRectF(QPointF(reach_.left(), reach_.top()), QSizeF(piece_->size())));
}
