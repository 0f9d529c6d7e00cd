#pragma once

#include "ui/components/TextLabel.h"

// A TextLabel for the rich texts ("**12** of 40 selected"): "**" pairs in bold, everything
// else plain. Not elided.
class MarkupLabel : public TextLabel {
    Q_OBJECT
public:
    MarkupLabel(const QString &markup, QFont font, Tone tone = Tones::primary(), QWidget *parent = nullptr);

    void setMarkup(const QString &markup);
};
