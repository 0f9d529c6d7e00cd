#include "ui/sheet/SheetHost.h"

#include "ui/components/TabStop.h"
#include "ui/logic/layout/ReadingOrder.h"
#include "ui/sheet/HeldKeys.h"
#include "ui/sheet/ReturnPress.h"
#include "ui/sheet/Sheet.h"
#include "ui/style/FocusOrigin.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Tokens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
constexpr int transitionMs = 250;
constexpr int margin = 24;        // the least room kept around the panel
constexpr int slideDistance = 16; // how far the panel travels while it fades in

// The stops inside `widget` in the order they are seen on the panel: its children in reading
// order, each before the stops it holds. A page built or rebuilt after the controls below it
// (a list of chips above a switch) still reads from the top.
void collectStops(const QWidget *widget, const QWidget *sheet, std::vector<QWidget *> &stops)
{
    std::vector<QWidget *> children;
    std::vector<QRect> boxes;
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || !child->isVisibleTo(sheet))
            continue;
        children.push_back(child);
        boxes.push_back(child->geometry());
    }
    for (const std::size_t i : ReadingOrder::of(boxes)) {
        if (TabStop::accepts(children[i], sheet))
            stops.push_back(children[i]);
        collectStops(children[i], sheet, stops);
    }
}
} // namespace

SheetHost::SheetHost(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sheetHost"));
    setFocusPolicy(Qt::StrongFocus);
    hide();
    HeldKeys::watch();
    animation_.setDuration(transitionMs);
    animation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        progress_ = value.toDouble();
        update();
    });
    connect(&animation_, &QVariantAnimation::finished, this, [this] {
        if (closing_)
            finishHiding();
        else
            finishShowing();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { keepFocusInside(now); });
}

SheetHost::~SheetHost()
{
    // The children that go with the host let go of the focus on their way out: the host, no
    // longer whole by then, must not hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void SheetHost::present(Sheet *sheet)
{
    if (!sheet)
        return;
    sheet->hide();
    sheet->setParent(this);
    connect(sheet, &Sheet::dismissRequested, this, [this, guarded = QPointer<Sheet>(sheet)] {
        if (!guarded)
            return;
        if (guarded == current_) {
            dismiss();
            return;
        }
        // A waiting sheet that gives up before it was ever shown.
        std::erase(waiting_, guarded);
        guarded->deleteLater();
    });
    waiting_.push_back(sheet);
    if (!current_)
        showNext();
}

void SheetHost::showNext()
{
    while (!waiting_.empty() && !waiting_.front())
        waiting_.pop_front();
    if (waiting_.empty())
        return;
    current_ = waiting_.front();
    waiting_.pop_front();
    current_->installEventFilter(this);
    // A Return held on what opened it is not an answer to it.
    HeldKeys::pageAppeared();
    closing_ = false;
    pressedOutside_ = false;

    const bool wasVisible = isVisible();
    if (!wasVisible) {
        QWidget *focus = QApplication::focusWidget();
        focusBefore_ = focus && window()->isAncestorOf(focus) ? focus : nullptr;
    }
    raise();
    show();
    layoutSheet();
    if (!wasVisible)
        emit presentingChanged(true);

    if (Motion::enabled() && window()->isVisible()) {
        snapshot_ = panelSnapshot();
        progress_ = 0;
        setFocus(Qt::OtherFocusReason);
        animateTo(1);
    } else {
        progress_ = 1;
        finishShowing();
    }
}

void SheetHost::dismiss()
{
    if (!current_ || closing_)
        return;
    closing_ = true;
    if (Motion::enabled() && isVisible()) {
        animation_.stop();
        snapshot_ = panelSnapshot();
        current_->hide();
        setFocus(Qt::OtherFocusReason);
        animateTo(0);
    } else {
        animation_.stop();
        progress_ = 0;
        finishHiding();
    }
}

void SheetHost::animateTo(double end)
{
    animation_.stop();
    animation_.setStartValue(progress_);
    animation_.setEndValue(end);
    animation_.start();
}

void SheetHost::finishShowing()
{
    snapshot_ = QPixmap();
    progress_ = 1;
    if (!current_)
        return;
    current_->show();
    focusSheet();
    update();
}

void SheetHost::finishHiding()
{
    snapshot_ = QPixmap();
    if (current_) {
        current_->removeEventFilter(this);
        current_->hide();
        current_->deleteLater();
    }
    current_ = nullptr;
    closing_ = false;
    if (!waiting_.empty()) {
        showNext();
        return;
    }
    // The focus leaves before the layer hides, so that nothing hidden keeps it.
    handFocusBack();
    hide();
    // Nor is a Return held on what closed it meant for the window beneath.
    HeldKeys::pageAppeared();
    emit presentingChanged(false);
}

void SheetHost::handFocusBack()
{
    const QPointer<QWidget> before = std::exchange(focusBefore_, nullptr);
    // Ringed when the keyboard closed the sheet, not after a click (FocusOrigin). Handed back,
    // not moved by a key: a text field keeps its text unselected.
    const bool byKeyboard = FocusOrigin::keyboardActedLast();
    if (before && before->isVisible() && before->isEnabled() && before->focusPolicy() != Qt::NoFocus) {
        if (byKeyboard)
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
        before->setFocus(byKeyboard ? Qt::OtherFocusReason : Qt::MouseFocusReason);
        if (before->hasFocus())
            return;
    }
    // What had the focus went with its page, or was hidden or disabled meanwhile (Clean, once
    // what it would clean is gone): the window beneath takes it, and what it shows passes it on
    // to a control of its own (ContentView: the page's first stop that removes nothing).
    if (parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

QRect SheetHost::panelRect() const
{
    if (!current_)
        return {};
    const int width = std::max(0, std::min(current_->sheetWidth(), this->width() - 2 * margin));
    int height = current_->hasHeightForWidth() ? current_->heightForWidth(width) : current_->sizeHint().height();
    height = std::max(height, current_->minimumSizeHint().height());
    height = std::max(0, std::min(height, this->height() - 2 * margin));
    return QRect((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

void SheetHost::layoutSheet()
{
    if (!current_)
        return;
    current_->setGeometry(panelRect());
    update();
}

void SheetHost::focusSheet()
{
    if (!current_)
        return;
    // The panel itself, with no control ringed: Return means the default button and Escape the
    // cancel one until Tab reaches a control. Keys never reach the window beneath.
    current_->setFocus(Qt::OtherFocusReason);
}

void SheetHost::keepFocusInside(QWidget *now)
{
    if (!current_ || !now || now == this || now->window() != window() || isAncestorOf(now))
        return;
    // Something beneath took the focus (a page giving focus to one of its widgets, say): hand
    // it back once the change is over.
    QTimer::singleShot(0, this, [this] {
        QWidget *focus = QApplication::focusWidget();
        if (current_ && focus && focus->window() == window() && focus != this && !isAncestorOf(focus)) {
            if (closing_ || !current_->isVisible())
                setFocus(Qt::OtherFocusReason);
            else
                focusSheet();
        }
    });
}

bool SheetHost::focusNextPrevChild(bool next)
{
    // With no sheet up the layer keeps nothing: Tab goes round the window beneath.
    if (!current_)
        return QWidget::focusNextPrevChild(next);
    if (!current_->isVisible())
        return true;
    std::vector<QWidget *> stops;
    collectStops(current_, current_, stops);
    if (stops.empty()) {
        focusSheet();
        return true;
    }
    // From the panel Tab goes to the first stop and Backtab to the last; from a stop, to its
    // neighbour, round the sheet. A control on its way out (hidden with its page) leaves the
    // focus to the panel, not to a control that nobody chose.
    QWidget *focus = QApplication::focusWidget();
    const auto at = std::find(stops.begin(), stops.end(), focus);
    QWidget *target = nullptr;
    if (at == stops.end() && focus && focus != this && focus != current_) {
        focusSheet();
        return true;
    }
    if (at == stops.end())
        target = next ? stops.front() : stops.back();
    else if (next)
        target = at + 1 == stops.end() ? stops.front() : *(at + 1);
    else
        target = at == stops.begin() ? stops.back() : *(at - 1);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QPixmap SheetHost::panelSnapshot()
{
    const QRect panel = panelRect();
    const qreal dpr = devicePixelRatioF();
    QPixmap pixmap(panel.size() * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    if (!current_ || panel.isEmpty())
        return pixmap;
    current_->setGeometry(panel);
    if (current_->layout())
        current_->layout()->activate();
    QPainter painter(&pixmap);
    paintPanel(painter, QRect(QPoint(), panel.size()));
    current_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return pixmap;
}

void SheetHost::paintPanel(QPainter &painter, const QRect &rect) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), Tokens::sheetRadius, Tokens::sheetRadius);
    painter.fillPath(path, Palette::windowBackground(palette()));
    painter.setPen(QPen(Palette::separator(palette()), 1));
    painter.drawPath(path);
}

void SheetHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::withOpacity(Qt::black, Tokens::sheetBackdropOpacity * progress_));
    if (!current_)
        return;
    const QRect panel = panelRect();
    const QRect shown = panel.translated(0, -qRound((1 - progress_) * slideDistance));
    painter.setOpacity(progress_);
    Shadow::paintRoundedRect(painter, shown, Tokens::sheetRadius,
                             Palette::withOpacity(Qt::black, Tokens::sheetShadowOpacity), Tokens::sheetShadowBlur,
                             QPointF(0, Tokens::sheetShadowOffset));
    if (!snapshot_.isNull())
        painter.drawPixmap(shown.topLeft(), snapshot_);
    else if (current_->isVisible())
        paintPanel(painter, panel);
}

void SheetHost::resizeEvent(QResizeEvent *)
{
    layoutSheet();
}

void SheetHost::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    pressedOutside_ = !panelRect().contains(event->position().toPoint());
}

void SheetHost::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool outside = !panelRect().contains(event->position().toPoint());
    // A click outside the panel is the same wish as Escape.
    if (pressedOutside_ && outside && current_ && !closing_ && current_->isVisible() && current_->isDismissable())
        current_->escapePressed();
    pressedOutside_ = false;
}

void SheetHost::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void SheetHost::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void SheetHost::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (!current_ || closing_ || !current_->isVisible())
        return;
    if (event->key() == Qt::Key_Escape) {
        if (current_->isDismissable())
            current_->escapePressed();
        return;
    }
    // A button that has the focus and let Return through is pressed; elsewhere in the sheet
    // Return means the default button.
    if (ReturnPress::isReturn(event)) {
        QWidget *focus = QApplication::focusWidget();
        ReturnPress::press(current_->isAncestorOf(focus) ? focus : nullptr, current_->defaultButton(),
                           ReturnKey::Place::sheet);
    }
}

void SheetHost::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

bool SheetHost::eventFilter(QObject *watched, QEvent *event)
{
    // The sheet changed what it needs (a page switch, a longer list): fit the panel again.
    if (watched == current_ && event->type() == QEvent::LayoutRequest && !closing_)
        QTimer::singleShot(0, this, [this] { layoutSheet(); });
    return QWidget::eventFilter(watched, event);
}
