#pragma once

#include <QAbstractButton>

// The Settings row pinned under the sidebar list: icon, "Settings" and its shortcut, on a
// rounded fill that turns to the accent while Settings is shown.
class SettingsRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit SettingsRow(QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // The focus ring around the row, for a sidebar that has the focus from the keyboard.
    void setFocusShown(bool shown);
    bool showsFocus() const { return focusShown_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool selected_ = false;
    bool focusShown_ = false;
};
