#include "ui/pages/settings/PermissionSettings.h"

#include "app/AppModel.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/SymbolLabel.h"
#include "ui/logic/settings/AccessTexts.h"
#include "ui/pages/settings/AccessRow.h"
#include "ui/pages/settings/FormGroup.h"
#include "ui/pages/settings/SettingsHeader.h"
#include "ui/services/AccessSettings.h"
#include "ui/style/TypeScale.h"

#include <QShowEvent>

namespace {
struct PrivacyLine {
    const char *symbol;
    const char *text;
};

constexpr PrivacyLine privacyLines[] = {
    {"network.slash", "Scans run entirely on your computer. Your files are never uploaded."},
    {"arrow.down.circle", "The only network requests are update checks, plus anonymous counts if you opt in."},
    {"key.fill", "Removing apps from /Applications asks for your admin password through the system."},
    {"icloud", "iCloud files are only removed from this computer, never from iCloud."},
};

SecondaryButton *secondaryButton(const QString &text, const char *symbol, const QString &name, QWidget *parent)
{
    auto *button = new SecondaryButton(text, symbol ? symbol : "", SecondaryButton::Size::regular, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

PermissionSettings::PermissionSettings(AppModel &model, QWidget *parent)
    : SettingsForm(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("settings.permissions"));
    accessHeader_ = new SettingsHeader(QStringLiteral("Folder access"), QString(), "lock.open.fill",
                                       {Tokens::warning, Tokens::danger});
    accessHeader_->setObjectName(QStringLiteral("settings.permissions.header"));
    accessGroup_ = addSection(accessHeader_);
    addFooter(QStringLiteral("After changing a permission in System Settings, press Check again and then Rescan "
                             "(Ctrl+R). The system may ask you to reopen Sorvane."));

    FormGroup *privacy = addSection(new SettingsHeader(QStringLiteral("Privacy & safety"),
                                                       QStringLiteral("What Sorvane does and doesn't do."),
                                                       "hand.raised.fill", Tokens::gradient(Category::apps)));
    for (const PrivacyLine &line : privacyLines) {
        privacy->addRow(
            new SymbolLabel(line.symbol, QString::fromUtf8(line.text), Type::font(TextStyle::body), Tones::primary()));
    }

    connect(&model_, &AppModel::accessChanged, this, &PermissionSettings::rebuildAccessRows);
    rebuildAccessRows();
}

void PermissionSettings::showEvent(QShowEvent *event)
{
    SettingsForm::showEvent(event);
    if (!event->spontaneous())
        model_.recheckAccess();
}

void PermissionSettings::rebuildAccessRows()
{
    accessHeader_->setSubtitle(folderAccessSubtitle(model_.blockedFolders().size()));
    accessGroup_->setUpdatesEnabled(false);
    accessGroup_->clearRows();
    for (const FolderAccess &access : model_.access())
        accessGroup_->addRow(new AccessRow(access));

    auto *checkAgain = secondaryButton(QStringLiteral("Check again"), "arrow.clockwise",
                                       QStringLiteral("settings.permissions.checkAgain"), this);
    connect(checkAgain, &SecondaryButton::clicked, &model_, &AppModel::recheckAccess);
    auto *fullDisk = secondaryButton(QStringLiteral("Give Full Disk Access\u2026"), nullptr,
                                     QStringLiteral("settings.permissions.fullDiskAccess"), this);
    connect(fullDisk, &SecondaryButton::clicked, this, [this] {
        Access::openSettings(FolderAccess::Permission::fullDiskAccess, Access::Topic::permission, window());
    });
    accessGroup_->addRow({checkAgain}, {fullDisk});
    accessGroup_->setUpdatesEnabled(true);
}
