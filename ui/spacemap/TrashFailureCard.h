#pragma once

#include "ui/components/Card.h"

class AppModel;
class SymbolLabel;
class QVBoxLayout;

// The notice on the Space Map page when the last move of an entry to the Trash failed: a card
// with the entry's name and why, in the words and the look of a failed item on a clean's result
// card. Redrawn whenever the model's `mapTrashFailure` changes; hidden while there is none.
class TrashFailureCard : public Card {
    Q_OBJECT
public:
    explicit TrashFailureCard(AppModel &model, QWidget *parent = nullptr);

    // The shown line; none while the card is hidden.
    SymbolLabel *line() const { return line_; }

private:
    void rebuild();

    AppModel &model_;
    SymbolLabel *line_ = nullptr;
};
