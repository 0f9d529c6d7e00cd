#include "app/LaunchAction.h"

#include "app/AppModel.h"
#include "app/AppearanceApply.h"
#include "app/update/Telemetry.h"
#include "core/model/Preferences.h"

bool shouldScanOnLaunch(const AppModel &model)
{
    // When the welcome sheet is due, the first scan is left to it.
    return !model.hasScanned() && Preferences::boolean(Preferences::Key::scanOnLaunch) && !Preferences::needsWelcome();
}

void runLaunchAction(AppModel &model)
{
    applyAppearance();
    if (shouldScanOnLaunch(model))
        model.scan();
    Telemetry::appLaunched();
}
