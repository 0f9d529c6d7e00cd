#include "ui/pages/settings/GeneralSettings.h"

#include "app/AppearanceApply.h"
#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "ui/logic/settings/AppearanceChoice.h"
#include "ui/pages/settings/AppearanceCard.h"
#include "ui/pages/settings/FormGroup.h"
#include "ui/pages/settings/SettingsHeader.h"
#include "ui/pages/settings/SwitchRow.h"
#include "ui/pages/settings/UpdateSettings.h"

#include <QHBoxLayout>

namespace {
struct ScanningSwitch {
    const char *label;
    const char *key;
};

constexpr ScanningSwitch scanningSwitches[] = {
    {"Scan automatically when Sorvane opens", Preferences::Key::scanOnLaunch},
    {"Pre-select Safe items after a scan", Preferences::Key::preselectSafe},
    {"Show hidden folders in Space Map", Preferences::Key::mapShowsHidden},
};
} // namespace

GeneralSettings::GeneralSettings(UpdateManager &updates, QWidget *parent)
    : SettingsForm(parent)
{
    setObjectName(QStringLiteral("settings.general"));
    FormGroup *appearance = addSection(new SettingsHeader(QStringLiteral("Appearance"),
                                                          QStringLiteral("Light, dark, or follow the system."),
                                                          "paintpalette.fill", Tokens::gradient(Category::overview)));
    auto *cards = new QWidget;
    auto *row = new QHBoxLayout(cards);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(14);
    for (Appearance option : allAppearances) {
        auto *card = new AppearanceCard(option, false, cards);
        card->setObjectName(QStringLiteral("settings.appearance.") + QString::fromLatin1(rawValue(option).data()));
        connect(card, &AppearanceCard::clicked, this, [this, option] {
            Preferences::set(Preferences::Key::appearance, std::string(rawValue(option)));
            // Also when the card was already the stored one: applying again is what it asks.
            applyAppearance();
            refreshCards();
        });
        row->addWidget(card, 0, Qt::AlignVCenter);
        cards_.push_back(card);
    }
    row->addStretch(1);
    appearance->addRow(cards);

    FormGroup *updateGroup = addSection(new SettingsHeader(
        QStringLiteral("Updates"), QStringLiteral("Signed updates, verified before they're installed."),
        "arrow.down.circle.fill", Tokens::gradient(Category::icloud)));
    auto *updateSection = new UpdateSettings(updates, updateGroup);
    connect(updateSection, &UpdateSettings::checkNowRequested, this, &GeneralSettings::updateCheckRequested);

    FormGroup *scanning =
        addSection(new SettingsHeader(QStringLiteral("Scanning"), QStringLiteral("What happens when you open the app."),
                                      "magnifyingglass", Tokens::gradient(Category::spaceMap)));
    for (const ScanningSwitch &entry : scanningSwitches) {
        auto *toggle = new SwitchRow(QString::fromUtf8(entry.label), QString());
        toggle->bindToSetting(entry.key, QStringLiteral("settings.") + QString::fromLatin1(entry.key));
        scanning->addRow(toggle);
    }

    connect(&ObservedSettings::instance(), &ObservedSettings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(Preferences::Key::appearance))
            refreshCards();
    });
    refreshCards();
}

void GeneralSettings::refreshCards()
{
    const auto stored = Preferences::string(Preferences::Key::appearance);
    for (AppearanceCard *card : cards_)
        card->setSelected(appearanceCardSelected(stored, card->option()));
}
