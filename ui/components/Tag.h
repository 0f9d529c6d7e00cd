#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

// A small capsule label: an optional symbol and the text, caption-2 semibold, in `color` on a
// capsule of `color` at 18 %. List delegates use sizeFor() and paint().
class Tag : public QWidget {
    Q_OBJECT
public:
    Tag(const QString &text, const QColor &color, std::string_view icon = {}, QWidget *parent = nullptr);

    void setText(const QString &text);
    void setColor(const QColor &color);
    void setIcon(std::string_view icon);

    // The tag's size for a text, with or without a symbol.
    static QSize sizeFor(const QString &text, bool hasIcon);
    // Paints a tag with its top-left corner at `topLeft`; returns its size.
    static QSize paint(QPainter &painter, QPointF topLeft, const QString &text, const QColor &color,
                       std::string_view icon = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    QColor color_;
    std::string icon_;
};
