/*
 * Fills a tinted card once, in its constructor, from one ActionGroup: a top row with symbol, title
 * and total, then the wrapped note, then the item list. The texts are built here and nothing keeps
 * the group, so a changed group needs a new card. ConfirmPage makes one per group on each rebuild.
 */
#include "ui/sheets/confirm/ActionGroupCard.h"

#include "platform/ByteFormat.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/confirm/ActionGroups.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ActionGroupCard::ActionGroupCard(const ActionGroup &group, QWidget *parent)
    : Card(Tokens::color(group.color), parent)
{
    // Prefix for the object names of the card and its labels: an id of "x" gives "confirm.group.x"
    // for the card and "confirm.group.x.title" for its title.
    const QString name = QStringLiteral("confirm.group.") + QString::fromStdString(group.id);
    setObjectName(name);
    contentLayout()->setSpacing(6);

    const QFont headline = Type::font(TextStyle::headline);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    auto *symbol = new SymbolView(group.icon, Symbols::sizeForFont(Type::pixelSize(TextStyle::headline)),
                                  Tones::fixed(Tokens::color(group.color)));
    symbol->setObjectName(name + QStringLiteral(".icon"));
    auto *title = new TextLabel(group.title, headline);
    title->setObjectName(name + QStringLiteral(".title"));
    auto *size = new TextLabel(QString::fromStdString(formatBytes(group.size())), headline);
    size->setObjectName(name + QStringLiteral(".size"));
    top->addWidget(symbol, 0, Qt::AlignVCenter);
    top->addWidget(title, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, which keeps the total at the right edge and the title
    // beside its symbol.
    top->addStretch(1);
    top->addWidget(size, 0, Qt::AlignVCenter);
    contentLayout()->addLayout(top);

    auto *note = new TextLabel(group.note, Type::font(TextStyle::caption), Tones::secondary());
    note->setWordWrap(true);
    note->setObjectName(name + QStringLiteral(".note"));
    contentLayout()->addWidget(note);

    auto *list =
        new TextLabel(ActionGroups::itemListText(group.items), Type::font(TextStyle::caption), Tones::tertiary());
    // Two lines at most, so a group with many items cannot make the card grow without limit.
    list->setMaximumLines(2);
    list->setObjectName(name + QStringLiteral(".items"));
    contentLayout()->addWidget(list);
}
