#pragma once

#include "ui/style/TypeScale.h"

#include <QColor>
#include <QLabel>
#include <optional>

// A text label in one of the design's text styles and colour levels. The colour is worked
// out from the surrounding palette and again whenever it changes, so a label stays readable
// when the appearance switches between light and dark.
class ToneLabel : public QLabel {
    Q_OBJECT
public:
    enum class Tone {
        primary,
        secondary,
        tertiary,
        orange,
        green,
        accent,
    };

    ToneLabel(const QString &text, TextStyle style, Tone tone = Tone::primary, QWidget *parent = nullptr);
    ToneLabel(const QString &text, const QFont &font, Tone tone = Tone::primary, QWidget *parent = nullptr);

    void setTone(Tone tone);
    // A fixed colour in place of the tone (the same in light and dark).
    void setFixedColor(std::optional<QColor> color);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColor();

    Tone tone_;
    std::optional<QColor> fixed_;
    bool applying_ = false;
};
