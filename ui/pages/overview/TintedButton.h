#pragma once

#include <QAbstractButton>
#include <QColor>
#include <optional>
#include <string>

// A push button with a symbol and a title in three looks: prominent (filled
// with the tint, white label), bordered (the tint faintly behind a label in the
// tint) and standard (a neutral bordered button).
class TintedButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { prominent, bordered, standard };

    TintedButton(const QString &symbol, const QString &title, Look look, std::optional<QColor> tint = std::nullopt,
                 QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::string symbol_;
    Look look_;
    std::optional<QColor> tint_;
};
