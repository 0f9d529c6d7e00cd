#include "ui/pages/settings/CleaningSettings.h"

#include "core/model/Preferences.h"
#include "ui/pages/settings/FormGroup.h"
#include "ui/pages/settings/LargeFileRow.h"
#include "ui/pages/settings/SettingsHeader.h"
#include "ui/pages/settings/SwitchRow.h"
#include "ui/pages/settings/ThresholdStepperRow.h"

CleaningSettings::CleaningSettings(QWidget *parent)
    : SettingsForm(parent)
{
    setObjectName(QStringLiteral("settings.cleaning"));
    FormGroup *deleting = addSection(new SettingsHeader(QStringLiteral("Deleting"),
                                                        QStringLiteral("How Sorvane removes what you select."),
                                                        "flame.fill", Tokens::gradient(Category::systemJunk)));
    auto *skipTrash = new SwitchRow(QStringLiteral("Delete personal files immediately (skip the Trash)"),
                                    QStringLiteral("Caches and build output are always deleted for good. This makes "
                                                   "files, duplicates and apps skip the Trash too, so the space is "
                                                   "freed at once."));
    skipTrash->bindToSetting(Preferences::Key::skipTrashByDefault, QStringLiteral("settings.skipTrashByDefault"));
    deleting->addRow(skipTrash);

    FormGroup *thresholds =
        addSection(new SettingsHeader(QStringLiteral("Thresholds"), QStringLiteral("Applied on the next scan."),
                                      "slider.horizontal.3", Tokens::gradient(Category::caches)));
    for (const ThresholdStepper &stepper : thresholdSteppers())
        thresholds->addRow(new ThresholdStepperRow(stepper));
    thresholds->addRow(new LargeFileRow);
}
