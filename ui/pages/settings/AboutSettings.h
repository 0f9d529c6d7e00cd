#pragma once

#include <QWidget>

class UpdateManager;

// The About tab: the application's icon, name and version, the update panel when this build
// is configured for updates, and the description, centred in the tab. Every time the tab
// appears it starts a silent update probe.
class AboutSettings : public QWidget {
    Q_OBJECT
public:
    explicit AboutSettings(UpdateManager &updates, QWidget *parent = nullptr);

signals:
    void updateCheckRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    UpdateManager &updates_;
};
