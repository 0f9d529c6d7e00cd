#pragma once

#include "core/model/Category.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

class AccessBanner;
class AppModel;
class BiggestWins;
class BreakdownCard;
class Hero;
class InsightsCard;
class QScrollArea;
class ResultCard;
class SafetyCards;

// The dashboard: the hero, the last clean's result, the access banner, where
// the space is and insights, the safety totals and the biggest finds, in one
// vertical scroll. It follows the model live during a scan, redrawing at most
// once per frame however many changes arrive.
class OverviewView : public QWidget {
    Q_OBJECT
public:
    // `select` opens a category's page; `openItem` opens it with one item current (a biggest
    // find).
    OverviewView(AppModel &model, std::function<void(Category)> select,
                 std::function<void(Category, const std::string &itemId)> openItem, std::function<void()> smartClean,
                 QWidget *parent = nullptr);

    Hero *hero() const { return hero_; }
    QScrollArea *scrollArea() const { return scroll_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleRefresh();
    void refresh();

    AppModel &model_;
    QScrollArea *scroll_;
    Hero *hero_;
    ResultCard *result_;
    AccessBanner *access_;
    BreakdownCard *breakdown_;
    InsightsCard *insights_;
    SafetyCards *safety_;
    BiggestWins *biggest_;
    QTimer refreshTimer_;
    bool stale_ = false;
};
