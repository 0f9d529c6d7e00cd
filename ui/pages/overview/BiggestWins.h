#pragma once

#include "core/model/Category.h"
#include "ui/components/Card.h"

#include <functional>
#include <vector>

class AppModel;
class HogRow;

// "Biggest space hogs": the six largest finds, each row opening its category.
class BiggestWins : public Card {
    Q_OBJECT
public:
    BiggestWins(std::function<void(Category)> select, QWidget *parent = nullptr);

    void refresh(const AppModel &model);

private:
    std::function<void(Category)> select_;
    std::vector<HogRow *> rows_;
};
