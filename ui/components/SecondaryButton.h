#pragma once

#include <QPushButton>
#include <string>
#include <string_view>

// The bordered push button for every action that is not the prominent one: "Cancel" beside a
// gradient button, "Check Now", "Allow…". A rounded field in the button colour with a faint
// border, its label (an optional symbol, then the text) in the primary colour. It shades on
// hover and press, draws at Tokens::disabledOpacity while disabled, takes an accent border and
// tint while it is the default button (setDefault), and an accent ring while it has the focus
// from the keyboard. Sizes and colours come from the tokens; `small` is the compact size for
// buttons inside a card's text, `large` the size beside a gradient button in a sheet's footer,
// as tall as its capsule.
class SecondaryButton : public QPushButton {
    Q_OBJECT
public:
    enum class Size { regular, small, large };

    explicit SecondaryButton(const QString &text, std::string_view symbol = {}, Size size = Size::regular,
                             QWidget *parent = nullptr);

    Size buttonSize() const { return size_; }
    std::string_view symbol() const { return symbol_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int symbolSide() const;

    std::string symbol_;
    Size size_;
};
