#pragma once

#include <QPushButton>
#include <string>
#include <string_view>

// A standard push button in the body font, with an optional symbol before its text drawn in
// the button's text colour (redrawn when the look changes).
class SymbolPushButton : public QPushButton {
    Q_OBJECT
public:
    SymbolPushButton(const QString &text, std::string_view symbol = {}, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshIcon();

    std::string symbol_;
};
