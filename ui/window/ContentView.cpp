#include "ui/window/ContentView.h"

#include "app/AppModel.h"
#include "ui/components/TabStop.h"
#include "ui/logic/window/Route.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/overview/OverviewView.h"
#include "ui/pages/settings/SettingsView.h"
#include "ui/sheet/HeldKeys.h"
#include "ui/sheet/SheetHost.h"
#include "ui/sheets/ConfirmSheet.h"
#include "ui/spacemap/MapListView.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/style/FocusOrigin.h"
#include "ui/window/CleanBar.h"
#include "ui/window/Sidebar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace {
constexpr int sidebarMinimum = 240;
constexpr int sidebarIdeal = 260;
constexpr int sidebarMaximum = 320;

// The first stop inside `part`, in the order of its window's focus chain, that the program may
// give the focus: Smart Clean, "Free it now" and the like are left to the user (TabStop); null
// when it has none.
QWidget *firstStopIn(const QWidget *part)
{
    QWidget *window = part->window();
    for (QWidget *widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (part->isAncestorOf(widget) && TabStop::takesMovedFocus(widget, window))
            return widget;
    }
    return nullptr;
}
} // namespace

ContentView::ContentView(AppModel &model, UpdateManager &updates, SheetHost &sheets, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , updates_(updates)
    , sheets_(sheets)
{
    setObjectName(QStringLiteral("content"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    split_ = new QSplitter(Qt::Horizontal, this);
    split_->setChildrenCollapsible(false);
    split_->setHandleWidth(1);
    layout->addWidget(split_);

    sidebar_ = new Sidebar(model_, updates_, split_);
    sidebar_->setMinimumWidth(sidebarMinimum);
    sidebar_->setMaximumWidth(sidebarMaximum);
    split_->addWidget(sidebar_);

    detail_ = new QWidget(split_);
    detail_->setObjectName(QStringLiteral("detail"));
    detail_->setAutoFillBackground(true);
    detail_->setBackgroundRole(QPalette::Window);
    detailLayout_ = new QVBoxLayout(detail_);
    detailLayout_->setContentsMargins(0, 0, 0, 0);
    detailLayout_->setSpacing(0);
    cleanBar_ = new CleanBar(model_, detail_);
    detailLayout_->addWidget(cleanBar_);
    split_->addWidget(detail_);
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    split_->setSizes({sidebarIdeal, 100000});

    connect(cleanBar_, &CleanBar::cleanRequested, this, &ContentView::presentConfirmation);
    connect(&model_, &AppModel::routeChanged, this, &ContentView::showRoute);
    connect(&sheets_, &SheetHost::presentingChanged, this, &ContentView::sheetsPresenting);
    connect(qApp, &QApplication::focusChanged, this, &ContentView::focusChanged);
    showRoute();
}

ContentView::~ContentView()
{
    // The children that go with the view let go of the focus on their way out: the view, no
    // longer whole by then, must not hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void ContentView::showRoute()
{
    const Category route = Route::shown(model_.route());
    const bool cleanBarShown = Route::hasCleanBar(model_.route());
    if (page_ && shownRoute_ == route) {
        cleanBar_->setVisible(cleanBarShown);
        return;
    }
    // Where the focus goes is decided by where it is now, while what holds it is still there.
    // The first page leaves it alone: the window hands out its first focus when it is shown.
    const RouteFocus::Move move =
        page_ ? RouteFocus::after(holderOf(window()->focusWidget()), cleanBarShown) : RouteFocus::Move::stay;
    const bool byKeyboard = FocusOrigin::keyboardActedLast();
    shownRoute_ = route;
    const QPointer<QWidget> old = page_;
    page_ = buildPage(route);
    page_->setObjectName(QStringLiteral("page.") + QString::fromUtf8(rawValue(route)));
    detailLayout_->insertWidget(0, page_, 1);
    page_->show();
    // The new page takes the whole column at once, so that what it brings into view for the
    // focus is brought in at its real size; the old one stays shown, out of the layout, until
    // the focus has left it.
    if (old)
        detailLayout_->removeWidget(old);
    switch (move) {
    case RouteFocus::Move::enterPage:
        enterPage(byKeyboard);
        break;
    case RouteFocus::Move::enterPageWhenSheetCloses:
        enterWhenSheetCloses_ = byKeyboard;
        break;
    case RouteFocus::Move::stay:
        break;
    }
    // Only now that the focus has left them do the clean bar and the old page go, so it never
    // falls to whatever follows them. The old page may be the one whose click changed the
    // route: let it finish first.
    cleanBar_->setVisible(cleanBarShown);
    if (old) {
        old->hide();
        old->deleteLater();
    }
    // A Return held on the row that opened this page is not meant for it.
    HeldKeys::pageAppeared();
}

RouteFocus::Holder ContentView::holderOf(const QWidget *focus) const
{
    using Holder = RouteFocus::Holder;
    if (sheets_.isPresenting())
        return Holder::sheet;
    const auto within = [focus](const QWidget *part) { return part && (part == focus || part->isAncestorOf(focus)); };
    if (!focus)
        return Holder::nothing;
    // The sheet layer with no sheet up is hidden: it holds no control.
    if (within(&sheets_))
        return Holder::nothing;
    if (within(sidebar_))
        return Holder::sidebar;
    if (within(cleanBar_))
        return Holder::cleanBar;
    if (within(page_))
        return Holder::page;
    if (focus->isAncestorOf(this) || within(this))
        return Holder::nothing; // the window, this view or the detail column itself, no control
    return Holder::toolbar;
}

void ContentView::enterPage(bool byKeyboard)
{
    if (!page_)
        return;
    // The page was only just shown: laid out now, a stop that is kept in view (FocusInView) is
    // scrolled to by where it will be seen, not by where it stood before the page had its size.
    detailLayout_->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // As a shortcut moves the focus: the window counts as driven from the keyboard, so the stop
    // shows its ring; after a click it does not.
    if (byKeyboard)
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
    const Qt::FocusReason reason = byKeyboard ? Qt::ShortcutFocusReason : Qt::MouseFocusReason;
    auto *category = qobject_cast<CategoryView *>(page_);
    if (category && TabStop::takesMovedFocus(category->list(), window())) {
        category->focusFirstRow(reason);
    } else if (auto *map = qobject_cast<SpaceMapView *>(page_)) {
        map->list()->setFocus(reason);
    } else if (QWidget *stop = firstStopIn(page_)) {
        stop->setFocus(reason);
    } else if (category) {
        // A category with nothing left to clean has no control for it: the sidebar takes it,
        // where the category's row shows the keys are there.
        sidebar_->setFocus(reason);
    } else {
        // Nothing to stop at yet: the page itself holds the focus, and Tab goes on from it.
        page_->setFocus(reason);
    }
}

void ContentView::sheetsPresenting(bool presenting)
{
    if (presenting)
        return;
    if (const std::optional<bool> byKeyboard = std::exchange(enterWhenSheetCloses_, std::nullopt))
        enterPage(*byKeyboard);
    else if (holderOf(window()->focusWidget()) == RouteFocus::Holder::nothing)
        // What had the focus before the sheet went meanwhile (a group's button after a clean).
        enterPage(FocusOrigin::keyboardActedLast());
}

void ContentView::focusChanged(QWidget *old, QWidget *now)
{
    // A control deleted with the focus leaves it on nothing, and Qt moves it no further (one
    // hidden or disabled passes it on: MainWindow); nor when a control that takes the focus no
    // more lets it go (an emptied category's list). The page takes it, as it does under a sheet
    // whose control went. A focus taken away from a control that is still a stop is left alone
    // (clearFocus, on purpose).
    if (now || !old || old->window() != window())
        return;
    QTimer::singleShot(0, this, [this, control = QPointer<QWidget>(old)] {
        if ((control && TabStop::accepts(control, window())) || QApplication::focusWidget() || !isActiveWindow() ||
            sheets_.isPresenting())
            return;
        enterPage(FocusOrigin::keyboardActedLast());
    });
}

QWidget *ContentView::buildPage(Category route)
{
    switch (Route::page(route)) {
    case Route::Page::overview:
        return new OverviewView(
            model_, [this](Category category) { model_.setRoute(category); },
            [this](Category category, const std::string &itemId) { showItem(category, itemId); },
            [this] { smartClean(); }, detail_);
    case Route::Page::spaceMap:
        return new SpaceMapView(model_, detail_);
    case Route::Page::settings:
        return new SettingsView(model_, updates_, detail_);
    case Route::Page::category:
        break;
    }
    return new CategoryView(model_, route, detail_);
}

void ContentView::showItem(Category category, const std::string &itemId)
{
    model_.setRoute(category);
    // The page came with its first item current, if it took the focus: the item asked for is
    // current instead, in view.
    if (auto *page = qobject_cast<CategoryView *>(page_.data()); page && page->category() == category)
        page->makeItemCurrent(itemId);
}

void ContentView::presentConfirmation()
{
    sheets_.present(new ConfirmSheet(model_));
}

void ContentView::smartClean()
{
    model_.selectSmartClean();
    presentConfirmation();
}

QAbstractButton *ContentView::defaultButton() const
{
    if (sheets_.isPresenting() || !cleanBar_->isVisibleTo(this))
        return nullptr;
    return cleanBar_->cleanButton();
}
