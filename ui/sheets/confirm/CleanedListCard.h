#pragma once

#include "app/clean/CleanResult.h"
#include "ui/components/Card.h"

// What a clean removed: the largest cleaned items, one row each with a check mark, title and
// size, and "+ <n> more" for the rest.
class CleanedListCard : public Card {
    Q_OBJECT
public:
    explicit CleanedListCard(const CleanResult &result, QWidget *parent = nullptr);
};
