#pragma once

#include <QWidget>

class ToggleSwitch;
class TextLabel;

// A form row: a one-line label, an optional caption under it, and a switch at the trailing
// edge. Either bound to a Boolean setting (read now, written on every change, and shown
// again whenever the setting changes elsewhere) or driven by its owner.
class SwitchRow : public QWidget {
    Q_OBJECT
public:
    SwitchRow(const QString &label, const QString &caption, QWidget *parent = nullptr);

    // Binds the switch to `key`; the switch's objectName becomes `objectName`.
    void bindToSetting(const char *key, const QString &objectName);

    ToggleSwitch *toggleSwitch() const { return switch_; }

private:
    ToggleSwitch *switch_;
};
