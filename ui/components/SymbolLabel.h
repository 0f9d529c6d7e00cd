#pragma once

#include "ui/components/Tone.h"

#include <QFont>
#include <QWidget>
#include <string_view>

class SymbolView;
class TextLabel;

// A system symbol before a line of text, both in one tone; the text wraps under itself, the
// symbol stays beside its first line.
class SymbolLabel : public QWidget {
    Q_OBJECT
public:
    SymbolLabel(std::string_view symbol, const QString &text, QFont font, Tone tone, QWidget *parent = nullptr);

    TextLabel *label() const { return label_; }
    SymbolView *symbol() const { return symbol_; }

private:
    SymbolView *symbol_;
    TextLabel *label_;
};
