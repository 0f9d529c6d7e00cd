#pragma once

#include "ui/logic/settings/SettingsTab.h"

#include <QAbstractButton>

// One segment of the Settings tab bar: the tab's symbol and label, raised when selected.
class SettingsTabSegment : public QAbstractButton {
    Q_OBJECT
public:
    explicit SettingsTabSegment(SettingsTab tab, QWidget *parent = nullptr);

    SettingsTab tab() const { return tab_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SettingsTab tab_;
    bool selected_ = false;
};
