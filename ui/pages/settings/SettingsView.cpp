#include "ui/pages/settings/SettingsView.h"

#include "app/ObservedSettings.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/TextLabel.h"
#include "ui/pages/settings/AboutSettings.h"
#include "ui/pages/settings/CenteredColumn.h"
#include "ui/pages/settings/CleaningSettings.h"
#include "ui/pages/settings/FolderSettings.h"
#include "ui/pages/settings/GeneralSettings.h"
#include "ui/pages/settings/PermissionSettings.h"
#include "ui/pages/settings/SettingsTabBar.h"
#include "ui/sheets/InteractiveUpdateCheck.h"
#include "ui/style/Tokens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int contentMaximumWidth = 760;
constexpr qreal pageIconSize = 52;

SettingsTab storedTab()
{
    return parseSettingsTab(Preferences::string(Preferences::Key::settingsTab));
}
} // namespace

SettingsView::SettingsView(AppModel &model, UpdateManager &updates, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , updates_(updates)
    , tabBar_(new SettingsTabBar(this))
    , column_(new CenteredColumn(contentMaximumWidth, this))
{
    setObjectName(QStringLiteral("settings.page"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding, 0);
    header->setSpacing(16);
    header->addWidget(new GradientIcon("gearshape.fill", Tokens::grey, pageIconSize, this), 0, Qt::AlignVCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addStretch(1);
    titles->addWidget(
        new TextLabel(QStringLiteral("Settings"), Type::system(26, Weight::bold), Tones::primary(), this));
    titles->addWidget(
        new TextLabel(QStringLiteral("Appearance, cleaning behaviour, thresholds, folders and permissions."),
                      Type::font(TextStyle::callout), Tones::secondary(), this));
    titles->addStretch(1);
    header->addLayout(titles, 1);
    page->addLayout(header);

    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(Tokens::pagePadding, 14, Tokens::pagePadding, 14);
    tabs->addWidget(tabBar_);
    page->addLayout(tabs);
    page->addWidget(column_, 1);

    connect(tabBar_, &SettingsTabBar::chosen, this, &SettingsView::choose);
    // Another window's page may choose a tab: the stored tab is the one every page shows.
    connect(&ObservedSettings::instance(), &ObservedSettings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(Preferences::Key::settingsTab) && storedTab() != tab_)
            showTab(storedTab());
    });
    showTab(storedTab());
}

QWidget *SettingsView::tabContent() const
{
    return column_->content();
}

void SettingsView::choose(SettingsTab tab)
{
    Preferences::set(Preferences::Key::settingsTab, settingsTabRawValue(tab).toStdString());
    if (tab != tab_ || !column_->content())
        showTab(tab);
}

void SettingsView::showTab(SettingsTab tab)
{
    tab_ = tab;
    tabBar_->setCurrent(tab);
    column_->setContent(build(tab));
}

QWidget *SettingsView::build(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::cleaning:
        return new CleaningSettings;
    case SettingsTab::folders:
        return new FolderSettings;
    case SettingsTab::permissions:
        return new PermissionSettings(model_);
    case SettingsTab::about: {
        auto *about = new AboutSettings(updates_);
        connect(about, &AboutSettings::updateCheckRequested, this, &SettingsView::startUpdateCheck);
        return about;
    }
    case SettingsTab::general:
        break;
    }
    auto *general = new GeneralSettings(updates_);
    connect(general, &GeneralSettings::updateCheckRequested, this, &SettingsView::startUpdateCheck);
    return general;
}

void SettingsView::startUpdateCheck()
{
    InteractiveUpdateCheck::start(updates_, this);
}
