/*
 * Builds the question asked before an entry goes to the Trash and turns the answer into signals.
 * It moves nothing itself: either button asks for the sheet to be dismissed, and the confirming
 * one emits confirmed() first. The texts are made from the node in the constructor, and the node
 * is not kept.
 */
#include "ui/spacemap/TrashSheet.h"

#include "ui/components/GradientButton.h"
#include "ui/components/RemovingControl.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/spacemap/TrashAlert.h"
#include "ui/style/Tokens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TrashSheet::TrashSheet(const MapNode &node, QWidget *parent)
    : Sheet(parent)
    , cancel_(new SecondaryButton(TrashAlert::cancelText, {}, SecondaryButton::Size::large, this))
    , confirm_(new GradientButton(TrashAlert::confirmText, Tokens::moveToTrash, this))
{
    setObjectName(QStringLiteral("spaceMap.trashSheet"));
    cancel_->setObjectName(QStringLiteral("spaceMap.trash.cancel"));
    confirm_->setObjectName(QStringLiteral("spaceMap.trash.confirm"));
    RemovingControl::mark(confirm_);
    // Return cancels, unless the focus was taken to "Move to Trash" on purpose.
    cancel_->setDefault(true);

    auto *title =
        new TextLabel(TrashAlert::title(node), Type::font(TextStyle::title3, Weight::bold), Tones::primary(), this);
    title->setObjectName(QStringLiteral("spaceMap.trash.title"));
    title->setWordWrap(true);
    auto *message = new TextLabel(TrashAlert::message(node), Type::font(TextStyle::body), Tones::secondary(), this);
    message->setObjectName(QStringLiteral("spaceMap.trash.message"));
    message->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Tokens::defaultSpacing);
    // The stretch takes the spare width and pushes both buttons to the trailing edge.
    buttons->addStretch(1);
    buttons->addWidget(cancel_, 0, Qt::AlignVCenter);
    buttons->addWidget(confirm_, 0, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(cancel_, &SecondaryButton::clicked, this, &Sheet::dismissRequested);
    // The order matters: confirmed() goes out while the sheet is still open, as a receiver of
    // dismissRequested() may close it.
    connect(confirm_, &GradientButton::clicked, this, [this] {
        emit confirmed();
        emit dismissRequested();
    });
}

// Names the same button that setDefault() marks in the constructor; change both together.
QAbstractButton *TrashSheet::defaultButton() const
{
    return cancel_;
}
