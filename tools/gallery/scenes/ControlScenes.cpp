#include "app/MapNode.h"
#include "tools/gallery/Gallery.h"
#include "ui/components/Card.h"
#include "ui/components/GradientButton.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/TextLabel.h"
#include "ui/spacemap/TrashSheet.h"
#include "ui/style/Tokens.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

TextLabel *caption(const QString &text)
{
    return new TextLabel(text, Type::font(TextStyle::caption), Tones::secondary());
}

// A short list in a scroll area a third as tall as its content, so its bar shows.
QScrollArea *scrollingList(int rows)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    for (int i = 1; i <= rows; ++i)
        column->addWidget(
            new TextLabel(QStringLiteral("Folder %1 · %2 GB").arg(i).arg(40 - i), Type::font(TextStyle::body)));
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    area->setFixedSize(200, 140);
    return area;
}

} // namespace

// The secondary button in its states, at both sizes, on the window and on a card, and the thin
// scroll bar at rest, hovered (wide) and scrolled.
GALLERY_SCENE(components_controls, 640, 0)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(10);

    auto *states = new QHBoxLayout;
    states->setSpacing(Tokens::defaultSpacing);
    states->addWidget(new SecondaryButton(QStringLiteral("Cancel")));
    auto *hovered = new SecondaryButton(QStringLiteral("Hovered"));
    hovered->setAttribute(Qt::WA_UnderMouse);
    states->addWidget(hovered);
    auto *pressed = new SecondaryButton(QStringLiteral("Pressed"));
    pressed->setDown(true);
    states->addWidget(pressed);
    auto *disabled = new SecondaryButton(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    states->addWidget(disabled);
    auto *byDefault = new SecondaryButton(QStringLiteral("Default"));
    byDefault->setDefault(true);
    states->addWidget(byDefault);
    states->addWidget(new SecondaryButton(QStringLiteral("Check again"), "arrow.clockwise"));
    states->addStretch();
    column->addWidget(caption(QStringLiteral("SecondaryButton: normal, hovered, pressed, disabled, default, symbol")));
    column->addLayout(states);

    auto *onCard = new Card;
    auto *cardRow = new QHBoxLayout;
    cardRow->addWidget(new TextLabel(QStringLiteral("Sorvane 1.0.0 (build 1)"), Type::font(TextStyle::body)));
    cardRow->addStretch();
    cardRow->addWidget(new SecondaryButton(QStringLiteral("Check Now")));
    onCard->contentLayout()->addLayout(cardRow);
    auto *smallRow = new QHBoxLayout;
    smallRow->addWidget(
        new SecondaryButton(QStringLiteral("Open Full Disk Access Settings\u2026"), {}, SecondaryButton::Size::small));
    auto *smallDisabled = new SecondaryButton(QStringLiteral("Small, disabled"), {}, SecondaryButton::Size::small);
    smallDisabled->setEnabled(false);
    smallRow->addWidget(smallDisabled);
    smallRow->addStretch();
    onCard->contentLayout()->addLayout(smallRow);
    column->addWidget(caption(QStringLiteral("On a card; the small size")));
    column->addWidget(onCard);

    auto *pair = new QHBoxLayout;
    pair->setSpacing(16);
    auto *plain = scrollingList(20);
    auto *hover = scrollingList(20);
    auto *scrolled = scrollingList(60);
    pair->addWidget(plain);
    pair->addWidget(hover);
    pair->addWidget(scrolled);
    pair->addStretch();
    column->addWidget(caption(QStringLiteral("Scroll bars: at rest, under the pointer, scrolled down a long list")));
    column->addLayout(pair);
    // Once shown: the pointer over the middle bar, the last one scrolled.
    QTimer::singleShot(0, hover, [hover, scrolled] {
        QScrollBar *bar = hover->verticalScrollBar();
        QEnterEvent enter(QPointF(4, 4), bar->mapToGlobal(QPointF(4, 4)), bar->mapToGlobal(QPointF(4, 4)));
        QCoreApplication::sendEvent(bar, &enter);
        scrolled->verticalScrollBar()->setValue(scrolled->verticalScrollBar()->maximum() / 2);
    });

    auto *widget = new QWidget;
    column->setContentsMargins(Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding);
    widget->setLayout(column);
    return widget;
}

// The Space Map's Move to Trash question: Cancel is the default button (Return cancels).
GALLERY_SCENE(spacemap_trash_sheet, 440, 0)
{
    MapNode node;
    node.name = "old-builds";
    node.url = env.home / "old-builds";
    node.size = 3'400'000'000;
    node.isDirectory = true;
    return new TrashSheet(node);
}
