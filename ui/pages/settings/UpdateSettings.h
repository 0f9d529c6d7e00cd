#pragma once

#include <QObject>

class FormGroup;
class SwitchRow;
class TextLabel;
class SecondaryButton;
class UpdateManager;

// The Updates section of the General tab: the running version with when updates were last
// looked for and "Check Now", the updater's automatic-check and automatic-download
// switches, and the beta and usage-sharing switches. Without update configuration in this
// build the section stays, with its update controls off and disabled.
class UpdateSettings : public QObject {
    Q_OBJECT
public:
    UpdateSettings(UpdateManager &updates, FormGroup *group);

signals:
    // "Check Now": the user's own check, whose outcome the window shows.
    void checkNowRequested();

private:
    void refresh();

    UpdateManager &updates_;
    TextLabel *statusLine_;
    SecondaryButton *checkNow_;
    SwitchRow *automaticChecks_;
    SwitchRow *automaticDownloads_;
};
