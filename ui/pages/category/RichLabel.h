#pragma once

#include "ui/pages/category/ToneLabel.h"

// A label for the design's rich texts: "**…**" runs are bold, everything else plain (no other
// markup is read from the text).
class RichLabel : public ToneLabel {
    Q_OBJECT
public:
    explicit RichLabel(Tone tone = Tone::primary, QWidget *parent = nullptr);

    void setMarkup(const QString &markup);
    const QString &markup() const { return markup_; }

private:
    QString markup_;
};
