#pragma once

#include "ui/style/Tokens.h"

#include <QPointer>
#include <QPushButton>
#include <string>
#include <string_view>

class ShadowUnderlay;

// The prominent capsule button: headline text in white (after an optional symbol), padding 18
// by 10, a left-to-right gradient (default 0EA5E9 -> 0D9488) and a shadow of the second
// colour at 40 %. While pressed it draws at 80 % opacity, scaled to 0.98 about its centre.
// Disabled buttons keep their look; callers that want them dimmed call setDrawOpacity().
// The widget is the capsule, as large as it is seen; the shadow and the keyboard focus ring
// fall outside it (a ShadowUnderlay and an OutsideFocusRing), so layouts place the capsule itself.
class GradientButton : public QPushButton {
    Q_OBJECT
public:
    explicit GradientButton(const QString &text, QWidget *parent = nullptr);
    GradientButton(const QString &text, Tokens::Gradient colors, QWidget *parent = nullptr);
    ~GradientButton() override;

    void setColors(Tokens::Gradient colors);
    // A symbol shown before the text ("sparkles"); empty for none.
    void setSymbol(std::string_view symbol);
    // Opacity of the whole drawing (1 by default), for callers that dim a disabled button.
    void setDrawOpacity(qreal opacity);
    qreal drawOpacity() const { return drawOpacity_; }

    // The room the shadow reaches beyond the capsule on each side.
    static QMargins shadowMargins();
    // The capsule's rectangle inside the widget (all of it).
    QRectF capsuleRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // The capsule as it is drawn now: shrunk about its centre while pressed.
    QRectF drawnCapsule(const QRectF &capsule) const;
    qreal opacityNow() const;
    void paintShadow(QPainter &painter, const QRectF &capsule);
    void refreshShadow();

    Tokens::Gradient colors_;
    std::string symbol_;
    qreal drawOpacity_ = 1;
    QPointer<ShadowUnderlay> shadow_;
};
