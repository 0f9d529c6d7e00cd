#pragma once

#include "ui/components/Tone.h"

#include <QWidget>
#include <string>
#include <string_view>

// One system symbol drawn in a tone at a fixed size.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(std::string_view symbol, int size, Tone tone, QWidget *parent = nullptr);

    void setSymbol(std::string_view symbol);
    const std::string &symbol() const { return symbol_; }
    void setTone(Tone tone);
    // The colour it paints with now.
    QColor color() const;
    // Draws the symbol scaled about its centre (for a bounce); 1 is its own size.
    void setScale(qreal scale);

    QSize sizeHint() const override { return {size_, size_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::string symbol_;
    int size_;
    Tone tone_;
    qreal scale_ = 1;
};
