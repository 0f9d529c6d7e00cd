#include "ui/sheets/WelcomeSheet.h"

#include "app/AppModel.h"
#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "ui/components/BrandMark.h"
#include "ui/components/FocusInView.h"
#include "ui/components/GradientButton.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/logic/welcome/StartScan.h"
#include "ui/services/AccessSettings.h"
#include "ui/sheets/WelcomeCard.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr qreal brandSize = 76;
constexpr qreal pointIconSize = 34;
// Room the start button's label gets on each side beyond the button's own padding.
constexpr int startLabelPadding = 22;
// The scroll area keeps this far from the panel's top and side edges, so its scroll bar stays
// inside the panel's rounded corner; the content's own padding is reduced by as much, so it
// sits where it would.
constexpr int scrollInsetTop = 8;
constexpr int scrollInsetSide = 4;

struct Point {
    const char *symbol;
    Category colors;
    const char *title;
    const char *text;
};

constexpr Point points[] = {
    {"magnifyingglass", Category::caches, "Finds the junk",
     "Xcode and simulator data, node_modules and build folders, package caches, old installers and unused apps, "
     "each with its size and what it is."},
    {"hand.raised.fill", Category::projects, "You decide what goes",
     "Every item is marked Safe, Review or Caution. Nothing is removed until you review the list and press Clean, "
     "and your own files go to the Trash first."},
    {"lock.fill", Category::overview, "Stays on your computer",
     "Scanning happens on this computer. File names, paths and contents are never sent anywhere."},
};

TextLabel *wrapping(const QString &text, QFont font, Tone tone, QWidget *parent)
{
    auto *label = new TextLabel(text, std::move(font), std::move(tone), parent);
    label->setWordWrap(true);
    return label;
}

// One feature row: the gradient tile beside its title and text.
QWidget *point(const Point &p, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(new GradientIcon(p.symbol, Tokens::gradient(p.colors), pointIconSize, row), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(wrapping(QString::fromUtf8(p.title), Type::font(TextStyle::headline), Tones::primary(), row));
    texts->addWidget(wrapping(QString::fromUtf8(p.text), Type::font(TextStyle::callout), Tones::secondary(), row));
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

WelcomeSheet::WelcomeSheet(AppModel &model, QWidget *parent)
    : Sheet(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("welcome"));
    // In a short window the welcome scrolls, and Start Scan stays in reach below it.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("welcome.scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // The area is no stop of its own (it would show nothing); Tab goes from control to control
    // and brings each into view.
    scroll_->setFocusPolicy(Qt::NoFocus);
    FocusInView::keep(scroll_);
    content_ = new QWidget;
    auto *stack = new QVBoxLayout(content_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // Header.
    auto *header = new QVBoxLayout;
    header->setContentsMargins(30 - scrollInsetSide, 30 - scrollInsetTop, 30 - scrollInsetSide, 22);
    header->setSpacing(10);
    header->addWidget(new BrandMark(brandSize, this), 0, Qt::AlignHCenter);
    auto *title =
        new TextLabel(QStringLiteral("Welcome to Sorvane"), Type::system(26, Weight::bold), Tones::primary(), this);
    title->setAlignment(Qt::AlignHCenter);
    header->addWidget(title);
    auto *subtitle = wrapping(QStringLiteral("Find and clear the gigabytes your developer tools leave behind."),
                              Type::font(TextStyle::body), Tones::secondary(), this);
    subtitle->setAlignment(Qt::AlignHCenter);
    header->addWidget(subtitle);
    stack->addLayout(header);

    // The three points.
    auto *pointList = new QVBoxLayout;
    pointList->setContentsMargins(34 - scrollInsetSide, 0, 34 - scrollInsetSide, 0);
    pointList->setSpacing(16);
    for (const Point &p : points)
        pointList->addWidget(point(p, this));
    stack->addLayout(pointList);

    // The access card.
    auto *card = new WelcomeCard(this);
    auto *access = new QWidget(card);
    auto *accessRow = new QHBoxLayout(access);
    accessRow->setContentsMargins(0, 0, 0, 0);
    accessRow->setSpacing(10);
    const int driveSide = Symbols::sizeForFont(Type::pixelSize(TextStyle::title3));
    accessRow->addWidget(
        new SymbolView("externaldrive.badge.checkmark", driveSide, Tones::fixed(Tokens::brandCyan), access), 0,
        Qt::AlignTop);
    auto *accessTexts = new QVBoxLayout;
    accessTexts->setSpacing(3);
    accessTexts->addWidget(wrapping(QStringLiteral("For a complete scan, allow Full Disk Access"),
                                    Type::font(TextStyle::callout, Weight::semibold), Tones::primary(), access));
    accessTexts->addWidget(
        wrapping(QStringLiteral("Optional. Without it the system hides a few folders (like the Trash and Mail) and "
                                "Sorvane tells you what it couldn't see. You can allow it later in Settings \u2192 "
                                "Permissions."),
                 Type::font(TextStyle::caption), Tones::secondary(), access));
    accessTexts->addSpacing(3);
    auto *openAccess = new SecondaryButton(QStringLiteral("Open Full Disk Access Settings\u2026"), {},
                                           SecondaryButton::Size::small, access);
    openAccess->setObjectName(QStringLiteral("welcome.openFullDiskAccess"));
    connect(openAccess, &SecondaryButton::clicked, this, [this] {
        Access::openSettings(FolderAccess::Permission::fullDiskAccess, Access::Topic::permission, window());
    });
    accessTexts->addWidget(openAccess, 0, Qt::AlignLeft);
    accessRow->addLayout(accessTexts, 1);
    card->addWidget(access);
    card->addDivider();

    auto *usage = new QWidget(card);
    auto *usageRow = new QHBoxLayout(usage);
    usageRow->setContentsMargins(0, 0, 0, 0);
    usageRow->setSpacing(12);
    auto *usageTexts = new QVBoxLayout;
    usageTexts->setSpacing(2);
    usageTexts->addWidget(wrapping(QStringLiteral("Share anonymous usage statistics"), Type::font(TextStyle::callout),
                                   Tones::primary(), usage));
    usageTexts->addWidget(wrapping(QStringLiteral("Counts and sizes only, never file names. Helps us see what to "
                                                  "improve. Off unless you turn it on."),
                                   Type::font(TextStyle::caption), Tones::secondary(), usage));
    usageRow->addLayout(usageTexts, 1);
    auto *share = new ToggleSwitch(usage);
    share->setObjectName(QStringLiteral("welcome.shareAnonymousUsage"));
    share->setAccessibleName(QStringLiteral("Share anonymous usage statistics"));
    share->setCheckedSilently(Preferences::boolean(Preferences::Key::shareAnonymousUsage));
    connect(share, &ToggleSwitch::toggled, this,
            [](bool on) { Preferences::set(Preferences::Key::shareAnonymousUsage, on); });
    connect(&ObservedSettings::instance(), &ObservedSettings::changed, share, [share](const QString &key) {
        if (key == QLatin1String(Preferences::Key::shareAnonymousUsage))
            share->setCheckedSilently(Preferences::boolean(Preferences::Key::shareAnonymousUsage));
    });
    usageRow->addWidget(share, 0, Qt::AlignVCenter);
    card->addWidget(usage);

    auto *cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(30 - scrollInsetSide, 22, 30 - scrollInsetSide, 0);
    cardRow->addWidget(card);
    stack->addLayout(cardRow);

    // The start button.
    start_ = new GradientButton(QStringLiteral("Start Scan"), this);
    start_->setSymbol("sparkles");
    start_->setObjectName(QStringLiteral("welcome.startScan"));
    start_->setMinimumWidth(start_->sizeHint().width() + 2 * startLabelPadding);
    startRow_ = new QHBoxLayout;
    startRow_->setContentsMargins(0, 24, 0, 24);
    startRow_->addWidget(start_, 0, Qt::AlignHCenter);
    scroll_->setWidget(content_);
    // setWidget turns the content's background filling on: a square fill of the window colour
    // over the panel's rounded top corners.
    content_->setAutoFillBackground(false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(scrollInsetSide, scrollInsetTop, scrollInsetSide, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll_, 1);
    outer->addLayout(startRow_);
    connect(start_, &GradientButton::clicked, this, &WelcomeSheet::startScan);
}

QSize WelcomeSheet::sizeHint() const
{
    // All of the welcome at the sheet's width; the host may give less, and then it scrolls.
    const int width = sheetWidth() - 2 * scrollInsetSide;
    return {sheetWidth(), scrollInsetTop + heightAt(content_, width) + startRow_->sizeHint().height()};
}

void WelcomeSheet::resizeEvent(QResizeEvent *event)
{
    Sheet::resizeEvent(event);
    // The scroll area judges by the content's minimum size, which for wrapped text is taller
    // than the text needs at this width: no scroll bar while everything fits.
    fitScrollBar(scroll_, heightAt(content_, width() - 2 * scrollInsetSide),
                 height() - scrollInsetTop - startRow_->sizeHint().height());
}

QAbstractButton *WelcomeSheet::defaultButton() const
{
    return start_;
}

void WelcomeSheet::startScan()
{
    runStartScan({
        .markWelcomeSeen = [] { Preferences::set(Preferences::Key::welcomeSeen, true); },
        .dismiss = [this] { emit dismissRequested(); },
        .hasScanned = [this] { return model_.hasScanned(); },
        .isScanning = [this] { return !model_.scanning().empty(); },
        .scan = [this] { model_.scan(); },
    });
}
