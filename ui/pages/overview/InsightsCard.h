#pragma once

#include "core/model/Category.h"
#include "ui/components/Card.h"

#include <functional>
#include <vector>

class AppModel;
class InsightRow;
class TextLabel;

// "Insights": the model's advice lines, each opening the category it is about,
// or a line saying there is nothing (yet).
class InsightsCard : public Card {
    Q_OBJECT
public:
    InsightsCard(std::function<void(Category)> select, QWidget *parent = nullptr);

    void refresh(const AppModel &model);

private:
    std::function<void(Category)> select_;
    std::vector<InsightRow *> rows_;
    TextLabel *empty_;
};
