#pragma once

#include <QAbstractButton>
#include <QColor>
#include <optional>
#include <string>

// A quick pick of the selection bar: a small capsule with a symbol and a title, tinted in one
// colour (the secondary text colour when none is given). Never squeezed below its size.
class QuickPickButton : public QAbstractButton {
    Q_OBJECT
public:
    QuickPickButton(const QString &title, std::string symbol, std::optional<QColor> color, QWidget *parent = nullptr);

    void setTitle(const QString &title);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor tint() const;

    std::string symbol_;
    std::optional<QColor> color_;
};
