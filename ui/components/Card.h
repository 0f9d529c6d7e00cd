#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class QVBoxLayout;

// The rounded card behind grouped content: 16 padding, radius 16, filled with the tint at 12 %
// (or the control-background colour when there is no tint) and a 1-pixel inner border in the
// tint (or the primary colour) at 12 %. Put content into contentLayout(), or wrap a finished
// widget with card(content, tint).
class Card : public QWidget {
    Q_OBJECT
public:
    explicit Card(std::optional<QColor> tint = std::nullopt, QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return layout_; }
    void setTint(std::optional<QColor> tint);
    std::optional<QColor> tint() const { return tint_; }

    // Paints a card background into `rect` (used by delegates and custom pages too).
    static void paintBackground(QPainter &painter, const QRectF &rect, std::optional<QColor> tint,
                                const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> tint_;
    QVBoxLayout *layout_;
};

// `content` inside a new card (the card takes it over).
Card *card(QWidget *content, std::optional<QColor> tint = std::nullopt, QWidget *parent = nullptr);
