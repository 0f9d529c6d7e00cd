#pragma once

#include "ui/components/ToneLabel.h"

#include <QWidget>
#include <string_view>

// A label with a leading symbol: both in the same colour level, the text wrapping onto as
// many lines as it needs, the symbol beside its first line.
class SymbolLabel : public QWidget {
    Q_OBJECT
public:
    SymbolLabel(std::string_view symbol, const QString &text, TextStyle style, ToneLabel::Tone tone,
                QWidget *parent = nullptr);

    ToneLabel *label() const { return label_; }
    // A fixed colour for symbol and text in place of the tone.
    void setFixedColor(const QColor &color);

private:
    ToneLabel *label_;
};
