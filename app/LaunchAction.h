#pragma once

class AppModel;

// What runs each time a window's content is shown: the chosen appearance, the first scan
// when the settings allow it and no welcome is due, and the "app_launched" event.
void runLaunchAction(AppModel &model);

// Whether a window that appears should start a scan.
bool shouldScanOnLaunch(const AppModel &model);
