#include "ui/sheets/ConfirmSheet.h"

#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "ui/components/FadingSnapshot.h"
#include "ui/components/FocusInView.h"
#include "ui/components/GradientButton.h"
#include "ui/logic/confirm/ByteSum.h"
#include "ui/logic/confirm/ConfirmTexts.h"
#include "ui/sheet/HeldKeys.h"
#include "ui/sheets/confirm/CleaningPage.h"
#include "ui/sheets/confirm/DonePage.h"
#include "ui/style/Motion.h"
#include "ui/style/Tokens.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int pageChangeMs = 250;
// The scroll bar keeps this far from the panel's top and trailing edges (and its rounded
// corner); the pages' own padding is reduced by as much, so the content sits where it would.
constexpr int scrollInsetTop = 8;
constexpr int scrollInsetTrailing = 4;

QMargins pagePadding(bool footerBelow)
{
    return {Tokens::pagePadding, Tokens::pagePadding - scrollInsetTop, Tokens::pagePadding - scrollInsetTrailing,
            footerBelow ? 0 : Tokens::pagePadding};
}

} // namespace

ConfirmSheet::ConfirmSheet(AppModel &model, QWidget *parent)
    : Sheet(parent)
    , model_(model)
    , skipTrash_(Preferences::boolean(Preferences::Key::skipTrashByDefault))
{
    setObjectName("confirmSheet");

    // Long results (many failures) scroll inside the sheet rather than run off the window.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("confirm.scroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // No stop of its own: Tab goes from control to control and brings each into view.
    scroll_->setFocusPolicy(Qt::NoFocus);
    FocusInView::keep(scroll_);
    column_ = new QWidget;
    pages_ = new QVBoxLayout(column_);
    pages_->setContentsMargins(pagePadding(false));
    pages_->setSpacing(0);
    scroll_->setWidget(column_);
    // setWidget turns the column's background filling on, a square over the panel's corners.
    column_->setAutoFillBackground(false);
    // A page that grows or shrinks (a page change, a rewritten result) changes what the sheet
    // needs; the host fits the panel again when the sheet itself asks.
    column_->installEventFilter(this);

    // The buttons stay in reach below the content however long it gets.
    footerArea_ = new QWidget(this);
    footerArea_->setObjectName("confirm.footer");
    auto *footerLayout = new QVBoxLayout(footerArea_);
    footerLayout->setContentsMargins(Tokens::pagePadding, Tokens::sectionSpacing,
                                     Tokens::pagePadding - scrollInsetTrailing, Tokens::pagePadding);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, scrollInsetTop, scrollInsetTrailing, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_, 1);
    layout->addWidget(footerArea_);

    confirm_ = new ConfirmPage(model_, skipTrash_);
    connect(confirm_, &ConfirmPage::skipTrashChanged, this, [this](bool on) { skipTrash_ = on; });
    connect(confirm_, &ConfirmPage::cancelRequested, this, &Sheet::dismissRequested);
    connect(confirm_, &ConfirmPage::cleanRequested, this, &ConfirmSheet::startClean);
    connect(confirm_, &ConfirmPage::categoryRequested, this, [this](Category category) {
        model_.setRoute(category);
        emit dismissRequested();
    });
    showPage(confirm_, confirm_->footer());
}

bool ConfirmSheet::skipTrash() const
{
    return skipTrash_;
}

void ConfirmSheet::setRunningApplications(ConfirmPage::RunningList list)
{
    if (confirm_)
        confirm_->setRunningApplications(std::move(list));
}

int ConfirmSheet::sheetWidth() const
{
    return Tokens::sheetWidth;
}

bool ConfirmSheet::isDismissable() const
{
    return phase_ != Phase::cleaning;
}

QAbstractButton *ConfirmSheet::defaultButton() const
{
    switch (phase_) {
    case Phase::confirm:
        return confirm_ ? static_cast<QAbstractButton *>(confirm_->cleanNowButton()) : nullptr;
    case Phase::cleaning:
        return nullptr;
    case Phase::done:
        return done_ ? static_cast<QAbstractButton *>(done_->doneButton()) : nullptr;
    }
    return nullptr;
}

int ConfirmSheet::footerHeight(int width) const
{
    return footerArea_->isHidden() ? 0 : heightAt(footerArea_, width);
}

QSize ConfirmSheet::sizeHint() const
{
    // The height the content wants at the sheet's width; the host may give less, and then the
    // content scrolls.
    const int width = sheetWidth() - scrollInsetTrailing;
    return {sheetWidth(), scrollInsetTop + heightAt(column_, width) + footerHeight(width)};
}

void ConfirmSheet::fitScrollBarToContent()
{
    // The scroll area decides by the width it has now: once its bar is up, the text wraps into
    // more lines in the narrower column and the bar stays, in a panel sized to show everything
    // without it. Decide by the whole width instead: no bar while everything fits.
    const int width = this->width() - scrollInsetTrailing;
    Sheet::fitScrollBar(scroll_, heightAt(column_, width), height() - scrollInsetTop - footerHeight(width));
}

void ConfirmSheet::resizeEvent(QResizeEvent *event)
{
    Sheet::resizeEvent(event);
    fitScrollBarToContent();
}

bool ConfirmSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == column_ && event->type() == QEvent::LayoutRequest) {
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        // The content changed at the same panel size, perhaps: whether it fits may have too.
        fitScrollBarToContent();
    }
    return Sheet::eventFilter(watched, event);
}

void ConfirmSheet::startClean()
{
    if (phase_ != Phase::confirm)
        return;
    const std::vector<CleanupItem> selected = model_.selectedItems();
    if (!ConfirmTexts::canClean(selected) || model_.isCleaning())
        return;
    plannedSize_ = ByteSum::of(selected);
    phase_ = Phase::cleaning;
    cleaning_ = new CleaningPage(model_);
    cleaning_->setPlannedSize(plannedSize_);
    showPage(cleaning_, nullptr);
    confirm_ = nullptr; // on its way out

    awaitingClean_ = true;
    connect(&model_, &AppModel::isCleaningChanged, this, &ConfirmSheet::cleaningChanged);
    model_.clean(skipTrash_);
    // The model declined to start (nothing left to clean): nothing will come back.
    if (!model_.isCleaning())
        cleaningChanged();
}

void ConfirmSheet::cleaningChanged()
{
    if (!awaitingClean_ || model_.isCleaning())
        return;
    awaitingClean_ = false;
    disconnect(&model_, &AppModel::isCleaningChanged, this, &ConfirmSheet::cleaningChanged);
    enterDone();
}

void ConfirmSheet::enterDone()
{
    phase_ = Phase::done;
    done_ = new DonePage(model_);
    connect(done_, &DonePage::doneRequested, this, &Sheet::dismissRequested);
    connect(done_, &DonePage::viewOverviewRequested, this, [this] {
        model_.setRoute(Category::overview);
        emit dismissRequested();
    });
    showPage(done_, done_->footer());
    cleaning_ = nullptr; // on its way out
    done_->bounce();
}

void ConfirmSheet::showPage(QWidget *page, QWidget *footer)
{
    QPixmap snapshot;
    if (shown_ && Motion::enabled() && isVisible())
        snapshot = grab();
    // The focus may be on a control of the page going away: the panel takes it, so the new page
    // starts as the sheet did, with no control ringed and Tab beginning at its first control.
    if (QWidget *focus = QApplication::focusWidget(); shown_ && focus && isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    if (shown_) {
        pages_->removeWidget(shown_);
        shown_->hide();
        // Pages may be deleting themselves from inside a button's click: never at once.
        shown_->deleteLater();
    }
    shown_ = page;
    pages_->addWidget(page);
    page->show();
    // "Clean now" held down does not press "Done" on the page that follows.
    HeldKeys::pageAppeared();
    // The old footer goes with its page; the new one (if any) takes its place.
    if (shownFooter_) {
        footerArea_->layout()->removeWidget(shownFooter_);
        shownFooter_->hide();
    }
    shownFooter_ = footer;
    if (footer) {
        footer->setParent(footerArea_);
        footerArea_->layout()->addWidget(footer);
        footer->show();
    }
    footerArea_->setVisible(footer != nullptr);
    pages_->setContentsMargins(pagePadding(footer != nullptr));
    scroll_->verticalScrollBar()->setValue(0);
    updateGeometry();
    if (!snapshot.isNull())
        fadeFrom(snapshot);
}

void ConfirmSheet::fadeFrom(const QPixmap &snapshot)
{
    FadingSnapshot::fadeOut(snapshot, this, pageChangeMs);
}
