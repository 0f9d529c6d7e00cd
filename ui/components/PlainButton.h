#pragma once

#include "ui/components/TextLabel.h"

#include <QAbstractButton>
#include <string>
#include <string_view>

// A button drawn as its label only: an optional symbol and the text in one colour level,
// taking clicks on its whole rectangle. Dimmed while disabled.
class PlainButton : public QAbstractButton {
    Q_OBJECT
public:
    PlainButton(const QString &text, std::string_view symbol, Tone tone, QWidget *parent = nullptr);

    void setFont(const QFont &font);
    // The symbol's side; by default the one that goes with the font.
    void setSymbolSize(int px);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color() const;
    int symbolSide() const;

    std::string symbol_;
    Tone tone_;
    int symbolSize_ = 0;
};
