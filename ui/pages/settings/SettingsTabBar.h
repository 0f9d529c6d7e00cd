#pragma once

#include "ui/logic/settings/SettingsTab.h"

#include <QWidget>
#include <vector>

class SettingsTabSegment;

// The segmented control at the top of the Settings page: one segment per tab, each with its
// symbol and label; the selected one drawn raised on the shared track.
class SettingsTabBar : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTabBar(QWidget *parent = nullptr);

    void setCurrent(SettingsTab tab);
    SettingsTab current() const { return current_; }

signals:
    // The user chose a segment (also the one already shown).
    void chosen(SettingsTab tab);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SettingsTab current_ = SettingsTab::general;
    std::vector<SettingsTabSegment *> segments_;
};
