#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>
#include <string>

// A symbol followed by one line of text, both in one colour (the primary text
// colour unless given): card titles such as "Insights" with its light bulb.
class SymbolLabel : public QWidget {
    Q_OBJECT
public:
    SymbolLabel(const QString &symbol, const QString &text, const QFont &font,
                std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);

    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::string symbol_;
    QString text_;
    QFont font_;
    std::optional<QColor> color_;
};
