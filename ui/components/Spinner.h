#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class QVariantAnimation;

// The small indeterminate progress indicator: a turning arc. It turns only while visible and
// repaints only itself; with motion off it stands still.
class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(int diameter = 16, QWidget *parent = nullptr);

    // The arc's colour; the secondary text colour when none is set.
    void setColor(std::optional<QColor> color);

    QSize sizeHint() const override { return {diameter_, diameter_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int diameter_;
    std::optional<QColor> color_;
    QVariantAnimation *turn_;
    int angle_ = 0;
};
