#include "ui/pages/overview/AccessBanner.h"

#include "app/AppModel.h"
#include "ui/components/FlowLayout.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/overview/AccessBannerText.h"
#include "ui/pages/overview/FolderChip.h"
#include "ui/pages/overview/TintedButton.h"
#include "ui/services/DesktopServices.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

AccessBanner::AccessBanner(AppModel &model, QWidget *parent)
    : Card(std::nullopt, parent)
    , model_(model)
    , title_(new TextLabel({}, Type::font(TextStyle::headline)))
    , chips_(new QWidget)
    , chipLayout_(new FlowLayout(6, chips_))
    , allowFiles_(new TintedButton(QStringLiteral("folder.badge.gearshape"), QStringLiteral("Allow Files & Folders"),
                                   TintedButton::Look::prominent, Tokens::accentEnd))
    , fullDisk_(new TintedButton(QStringLiteral("externaldrive.badge.checkmark"),
                                 QStringLiteral("Give Full Disk Access"), TintedButton::Look::bordered,
                                 Tokens::accentEnd))
{
    setObjectName("overview.accessBanner");
    setTint(Palette::systemOrange(palette()));
    QVBoxLayout *content = contentLayout();
    content->setSpacing(12);
    title_->setWordWrap(true);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(14);
    titleRow->addWidget(new GradientIcon("lock.fill", {Tokens::warning, Tokens::danger}, 36), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(title_);
    auto *explanation = new TextLabel(QStringLiteral("The system blocked access, so these weren't scanned or measured. "
                                                     "Allow Sorvane in System Settings, then come back and press Check "
                                                     "again."),
                                      Type::font(TextStyle::callout), Tones::secondary());
    explanation->setWordWrap(true);
    texts->addWidget(explanation);
    // The icon may stand taller than the texts: they stay at the top.
    texts->addStretch(1);
    titleRow->addLayout(texts, 1);
    content->addLayout(titleRow);

    content->addWidget(chips_);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    allowFiles_->setObjectName("overview.access.allowFilesAndFolders");
    fullDisk_->setObjectName("overview.access.giveFullDiskAccess");
    auto *checkAgain = new TintedButton(QStringLiteral("arrow.clockwise"), QStringLiteral("Check again"),
                                        TintedButton::Look::standard);
    checkAgain->setObjectName("overview.access.checkAgain");
    buttons->addWidget(allowFiles_);
    buttons->addWidget(fullDisk_);
    buttons->addWidget(checkAgain);
    auto *covers = new TextLabel(QStringLiteral("Full Disk Access covers all of them at once."),
                                 Type::font(TextStyle::caption), Tones::secondary());
    // It takes the rest of the row and keeps to its trailing end, wrapping only when short of room.
    covers->setWordWrap(true);
    covers->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addWidget(covers, 1);
    content->addLayout(buttons);

    connect(allowFiles_, &QAbstractButton::clicked, this, [this] {
        DesktopServices::current().openAccessSettings(FolderAccess::Permission::filesAndFolders,
                                                      Access::Topic::blockedFolder, window());
    });
    connect(fullDisk_, &QAbstractButton::clicked, this, [this] {
        DesktopServices::current().openAccessSettings(FolderAccess::Permission::fullDiskAccess,
                                                      Access::Topic::blockedFolder, window());
    });
    connect(checkAgain, &QAbstractButton::clicked, this, [this] { model_.recheckAccess(); });
    refresh();
}

void AccessBanner::refresh()
{
    const std::vector<FolderAccess> blocked = model_.blockedFolders();
    title_->setFullText(Overview::accessBannerTitle(blocked.size()));
    const auto buttons = Overview::accessButtons(blocked);
    auto has = [&](Overview::AccessButton button) {
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    };
    allowFiles_->setVisible(has(Overview::AccessButton::allowFilesAndFolders));
    fullDisk_->setVisible(has(Overview::AccessButton::giveFullDiskAccess));
    if (blocked == shown_)
        return;
    shown_ = blocked;
    while (QLayoutItem *item = chipLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const FolderAccess &folder : blocked)
        chipLayout_->addWidget(new FolderChip(folder));
}

void AccessBanner::changeEvent(QEvent *event)
{
    // The card's tint is the platform orange of the current appearance.
    if (event->type() == QEvent::PaletteChange)
        setTint(Palette::systemOrange(palette()));
    Card::changeEvent(event);
}
