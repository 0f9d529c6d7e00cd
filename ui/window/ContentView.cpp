#include "ui/window/ContentView.h"

#include "app/AppModel.h"
#include "ui/logic/window/Route.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/overview/OverviewView.h"
#include "ui/pages/settings/SettingsView.h"
#include "ui/sheet/SheetHost.h"
#include "ui/sheets/ConfirmSheet.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/window/CleanBar.h"
#include "ui/window/Sidebar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
constexpr int sidebarMinimum = 240;
constexpr int sidebarIdeal = 260;
constexpr int sidebarMaximum = 320;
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
    showRoute();
}

void ContentView::showRoute()
{
    const Category route = Route::shown(model_.route());
    cleanBar_->setVisible(Route::hasCleanBar(model_.route()));
    if (page_ && shownRoute_ == route)
        return;
    shownRoute_ = route;
    // The old page may be the one whose click changed the route: let it finish first.
    if (page_) {
        page_->hide();
        page_->deleteLater();
    }
    page_ = buildPage(route);
    page_->setObjectName(QStringLiteral("page.") + QString::fromUtf8(rawValue(route)));
    detailLayout_->insertWidget(0, page_, 1);
    page_->show();
}

QWidget *ContentView::buildPage(Category route)
{
    switch (Route::page(route)) {
    case Route::Page::overview:
        return new OverviewView(
            model_, [this](Category category) { model_.setRoute(category); }, [this] { smartClean(); }, detail_);
    case Route::Page::spaceMap:
        return new SpaceMapView(model_, detail_);
    case Route::Page::settings:
        return new SettingsView(model_, updates_, detail_);
    case Route::Page::category:
        break;
    }
    return new CategoryView(model_, route, detail_);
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
