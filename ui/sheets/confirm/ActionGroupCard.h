#pragma once

#include "ui/components/Card.h"
#include "ui/logic/confirm/ActionGroup.h"

// One way of removing things, as a tinted card: symbol and title with the group's total, the
// note under them and the largest items' titles.
class ActionGroupCard : public Card {
    Q_OBJECT
public:
    explicit ActionGroupCard(const ActionGroup &group, QWidget *parent = nullptr);
};
