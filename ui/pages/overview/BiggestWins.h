#pragma once

#include "core/model/Category.h"
#include "ui/components/Card.h"

#include <functional>
#include <string>
#include <vector>

class AppModel;
class HogRow;

// "Biggest space hogs": the six largest finds, each row opening its category at its item.
class BiggestWins : public Card {
    Q_OBJECT
public:
    // `open` shows the page of the category with the item of this id current.
    using Open = std::function<void(Category, const std::string &itemId)>;

    explicit BiggestWins(Open open, QWidget *parent = nullptr);

    void refresh(const AppModel &model);

private:
    Open open_;
    std::vector<HogRow *> rows_;
};
