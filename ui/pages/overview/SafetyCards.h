#pragma once

#include <QWidget>
#include <array>

class AppModel;
class TextLabel;

// One card per safety level, side by side and equally tall: the level's icon,
// label, the bytes found at that level and what the level means. Not pressable.
class SafetyCards : public QWidget {
    Q_OBJECT
public:
    explicit SafetyCards(QWidget *parent = nullptr);

    void refresh(const AppModel &model);

private:
    std::array<TextLabel *, 3> totals_{};
};
