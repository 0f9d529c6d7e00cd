#pragma once

#include "ui/style/TypeScale.h"

#include <QColor>
#include <QLabel>
#include <optional>

// A QLabel in a text style and a text level (primary, secondary, tertiary) or a fixed colour,
// that keeps its colour right when the appearance changes (a plain QLabel with a set palette
// colour would keep the old appearance's colour).
class TextLabel : public QLabel {
    Q_OBJECT
public:
    enum class Level {
        primary,
        secondary,
        tertiary,
    };

    TextLabel(const QString &text, TextStyle style, Weight weight, Level level = Level::primary,
              QWidget *parent = nullptr);
    TextLabel(const QString &text, TextStyle style, Level level = Level::primary, QWidget *parent = nullptr);

    void setLevel(Level level);
    // A fixed colour in place of the level (none: back to the level).
    void setColor(std::optional<QColor> color);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColor();

    Level level_;
    std::optional<QColor> color_;
    bool applying_ = false;
};
