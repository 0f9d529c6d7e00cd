/*
 * Keeps one line in step with the model's failed move: the constructor connects the model's signal
 * and calls rebuild() once, which makes the line anew or hides the card.
 */
#include "ui/spacemap/TrashFailureCard.h"

#include "app/AppModel.h"
#include "ui/components/ResultCard.h"
#include "ui/components/SymbolLabel.h"
#include "ui/logic/confirm/ResultCardContent.h"
#include "ui/style/Tokens.h"

#include <QVBoxLayout>

TrashFailureCard::TrashFailureCard(AppModel &model, QWidget *parent)
    : Card(Tokens::warning, parent)
    , model_(model)
{
    setObjectName(QStringLiteral("spaceMap.trashFailure"));
    connect(&model_, &AppModel::mapTrashFailureChanged, this, &TrashFailureCard::rebuild);
    rebuild();
}

void TrashFailureCard::rebuild()
{
    // Deleting the label also takes it out of the layout; the pointer is cleared because line()
    // must give null on the early return.
    delete line_;
    line_ = nullptr;
    const std::optional<AppModel::MapTrashFailure> &failure = model_.mapTrashFailure();
    if (!failure) {
        hide();
        return;
    }
    line_ = ResultCard::failureLabel(ResultCardContent::failureLine(failure->name, failure->message), this);
    line_->setObjectName(QStringLiteral("spaceMap.trashFailure.line"));
    contentLayout()->addWidget(line_);
    if (parentWidget())
        show(); // never as a window of its own
}
