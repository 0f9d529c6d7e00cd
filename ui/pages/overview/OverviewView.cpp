/*
 * Assembles the dashboard and keeps its blocks in step with the model. Model signals do not
 * refresh anything directly: they start a short timer, and its timeout refreshes the page in one
 * go. If the page is hidden by then, it is only marked stale and showEvent() catches up. The
 * blocks hold no link to each other; clicks leave through the callbacks given to the constructor.
 */
#include "ui/pages/overview/OverviewView.h"

#include "app/AppModel.h"
#include "ui/components/FocusInView.h"
#include "ui/components/ResultCard.h"
#include "ui/pages/overview/AccessBanner.h"
#include "ui/pages/overview/BiggestWins.h"
#include "ui/pages/overview/BreakdownCard.h"
#include "ui/pages/overview/Hero.h"
#include "ui/pages/overview/InsightsCard.h"
#include "ui/pages/overview/OverviewCanvas.h"
#include "ui/pages/overview/SafetyCards.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int pagePadding = 24;
constexpr int blockSpacing = 18;
constexpr int breakdownMinimumWidth = 400;
constexpr int frameMilliseconds = 16;
} // namespace

// `select` is copied because two cards need it, while the other callbacks have one user each and
// are moved. The model is held by reference and must outlive the view.
OverviewView::OverviewView(AppModel &model, std::function<void(Category)> select,
                           std::function<void(Category, const std::string &itemId)> openItem,
                           std::function<void()> smartClean, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , scroll_(new QScrollArea)
    , hero_(new Hero(model, std::move(smartClean)))
    , result_(new ResultCard(model, true))
    , access_(new AccessBanner(model))
    , breakdown_(new BreakdownCard(select))
    , insights_(new InsightsCard(select))
    , safety_(new SafetyCards)
    , biggest_(new BiggestWins(std::move(openItem)))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
    scroll_->setObjectName("overview.scrollArea");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No stop of its own: Tab goes from control to control and brings each into view.
    scroll_->setFocusPolicy(Qt::NoFocus);
    FocusInView::keep(scroll_);

    auto *canvas = new OverviewCanvas;
    // The canvas uses the hero's geometry() as its own coordinates, which holds only while the
    // hero is its direct child.
    canvas->setShadowedCard(hero_);
    auto *page = new QVBoxLayout(canvas);
    page->setContentsMargins(pagePadding, pagePadding, pagePadding, pagePadding);
    page->setSpacing(blockSpacing);
    page->addWidget(hero_);

    // The card of the last clean shows and hides itself with the model's last result.
    result_->setObjectName("overview.resultCard");
    page->addWidget(result_);
    page->addWidget(access_);

    // Breakdown and insights share the width, the breakdown never under 400
    // points; both stand as tall as the taller one, their content at the top.
    auto *cards = new QHBoxLayout;
    cards->setSpacing(blockSpacing);
    breakdown_->setMinimumWidth(breakdownMinimumWidth);
    // Equal stretch splits the row in half until the minimum takes effect. A page 900 wide leaves
    // 900 - 48 - 18 = 834, or 417 each; at 800 half would be 367, so the breakdown keeps 400 and
    // the insights get 334.
    cards->addWidget(breakdown_, 1);
    cards->addWidget(insights_, 1);
    page->addLayout(cards);
    page->addWidget(safety_);
    page->addWidget(biggest_);
    page->addStretch(1);
    scroll_->setWidget(canvas);

    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(frameMilliseconds);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
        else
            stale_ = true;
    });
    // The list deduces a single type for its entries, so a signal added here must have the same
    // signature as the others.
    for (auto signal : {&AppModel::itemsChanged, &AppModel::diskChanged, &AppModel::scanningChanged,
                        &AppModel::lastResultChanged, &AppModel::accessChanged, &AppModel::macInfoChanged})
        connect(&model_, signal, this, &OverviewView::scheduleRefresh);
    // Fills the blocks at once, without waiting for a first signal.
    refresh();
}

// A running timer is left alone. Restarting it would let a steady stream of signals put the
// refresh off for as long as the stream lasts. Signals at 0, 5 and 12 ms lead to one refresh at
// about 16 ms.
void OverviewView::scheduleRefresh()
{
    if (!refreshTimer_.isActive())
        refreshTimer_.start();
}

void OverviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (stale_)
        refresh();
}

void OverviewView::refresh()
{
    // Cleared here, so a refresh from any path settles what was missed while hidden.
    stale_ = false;
    hero_->refresh();
    access_->setVisible(!model_.blockedFolders().empty());
    access_->refresh();
    breakdown_->refresh(model_);
    insights_->refresh(model_);
    safety_->refresh(model_);
    biggest_->refresh(model_);
}
