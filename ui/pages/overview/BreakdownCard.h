#pragma once

#include "core/model/Category.h"
#include "ui/components/Card.h"

#include <functional>
#include <vector>

class AppModel;
class Donut;
class LegendRow;
class QVBoxLayout;
class TextLabel;

// "Where the space is": a donut of what each cleanable category holds, with the
// reclaimable total in its hole, and a legend, largest first. A sector or a
// legend row opens its category.
class BreakdownCard : public Card {
    Q_OBJECT
public:
    BreakdownCard(std::function<void(Category)> select, QWidget *parent = nullptr);

    void refresh(const AppModel &model);
    Donut *donut() const { return donut_; }

private:
    std::function<void(Category)> select_;
    Donut *donut_;
    QVBoxLayout *legend_;
    std::vector<LegendRow *> rows_;
    TextLabel *empty_;
    std::vector<Category> sliceCategories_;
};
