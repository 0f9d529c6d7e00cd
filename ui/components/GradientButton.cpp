/*
 * Draws a gradient capsule with an optional symbol and text, and keeps a separately painted shadow
 * in step with it. The button paints itself in paintEvent(), while the ShadowUnderlay calls back
 * into paintShadow(). Both derive their look from isDown(), drawOpacity_ and colors_, so a change
 * to one of these has to repaint the button and the shadow. The symbol affects the size hint as
 * well, and therefore the layout.
 */
#include "ui/components/GradientButton.h"

#include "ui/components/OutsideFocusRing.h"
#include "ui/components/ShadowUnderlay.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int symbolGap = 6;
constexpr int focusReach = 3;
constexpr qreal capsuleRadius = 1000; // as round as the height allows

// Follows the headline font, so sizeHint() and paintEvent() agree on the symbol's size.
int symbolSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::headline));
}

} // namespace

GradientButton::GradientButton(const QString &text, QWidget *parent)
    : GradientButton(text, Tokens::accent, parent)
{
}

GradientButton::GradientButton(const QString &text, Tokens::Gradient colors, QWidget *parent)
    : QPushButton(text, parent)
    , colors_(colors)
{
    setFont(Type::font(TextStyle::headline));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    shadow_ = new ShadowUnderlay(this, shadowMargins(),
                                 [this](QPainter &painter, const QRectF &capsule) { paintShadow(painter, capsule); });
    // Its own underlay, apart from the shadow's: a shadow may reach past a bar that the ring
    // stays inside, and on the gradient the ring would not show.
    new OutsideFocusRing(this, QMargins(focusReach, focusReach, focusReach, focusReach), capsuleRadius);
    // The shadow shrinks and fades with the capsule while it is held down.
    connect(this, &QAbstractButton::pressed, this, &GradientButton::refreshShadow);
    // isDown() has already changed when these signals arrive, so the shadow repaints in the new
    // state. Dragging off the capsule with the mouse held emits released too.
    connect(this, &QAbstractButton::released, this, &GradientButton::refreshShadow);
}

GradientButton::~GradientButton()
{
    // The underlay's callback captures this button, so it goes while the members it reads still
    // exist. The QPointer is null if the underlay was destroyed earlier, and deleting null does
    // nothing.
    delete shadow_;
}

void GradientButton::refreshShadow()
{
    if (shadow_)
        shadow_->update();
}

void GradientButton::setColors(Tokens::Gradient colors)
{
    colors_ = colors;
    update();
    refreshShadow();
}

void GradientButton::setSymbol(std::string_view symbol)
{
    symbol_ = std::string(symbol);
    // The symbol widens the size hint, so the layout must ask again; a repaint alone would squeeze
    // the content into the old width.
    updateGeometry();
    update();
}

void GradientButton::setDrawOpacity(qreal opacity)
{
    drawOpacity_ = opacity;
    update();
    refreshShadow();
}

QMargins GradientButton::shadowMargins()
{
    const int m = int(Shadow::extent(Tokens::buttonShadowBlur, QPointF(0, Tokens::buttonShadowOffset)));
    return {m, m, m, m};
}

QSize GradientButton::sizeHint() const
{
    // For example, text 60.4 wide with an 18 pixel symbol and the gap of 6 makes 84.4, rounded up
    // to 85, plus padding of 18 on both sides: 121. The gap counts only when there is both a
    // symbol and text.
    const QFontMetricsF metrics(font());
    qreal width = metrics.horizontalAdvance(text());
    if (!symbol_.empty())
        width += symbolSide() + (text().isEmpty() ? 0 : symbolGap);
    const qreal height = std::max<qreal>(metrics.height(), symbol_.empty() ? 0 : symbolSide());
    return {int(std::ceil(width)) + 2 * Tokens::buttonPaddingH, int(std::ceil(height)) + 2 * Tokens::buttonPaddingV};
}

QRectF GradientButton::capsuleRect() const
{
    return QRectF(rect());
}

QRectF GradientButton::drawnCapsule(const QRectF &capsule) const
{
    if (!isDown())
        return capsule;
    // At a scale of 0.98 a 100x40 capsule becomes 98x39.2 and starts at (1, 0.4), so the centre
    // stays put.
    const QSizeF size = capsule.size() * Tokens::pressedScale;
    return {capsule.center() - QPointF(size.width(), size.height()) / 2, size};
}

qreal GradientButton::opacityNow() const
{
    // The two factors multiply: a button dimmed to 0.5 draws at 0.4 while pressed.
    return drawOpacity_ * (isDown() ? Tokens::pressedOpacity : 1.0);
}

bool GradientButton::hitButton(const QPoint &pos) const
{
    // Tests the full capsule, not the shrunken one, so pressing near the edge does not move the
    // edge out from under the pointer. The corners outside the curve do not count as the button.
    const QRectF capsule = capsuleRect();
    QPainterPath shape;
    shape.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    // Half a pixel is added to test the pixel's centre rather than its top-left corner.
    return shape.contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void GradientButton::paintShadow(QPainter &painter, const QRectF &capsule)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacityNow());
    // The underlay's painter is not scaled as the one in paintEvent() is, so the pressed size is
    // worked out here, and the radius follows the reduced height.
    const QRectF drawn = drawnCapsule(capsule);
    Shadow::paintRoundedRect(painter, drawn, drawn.height() / 2,
                             Palette::withOpacity(colors_.second, Tokens::buttonShadowOpacity),
                             Tokens::buttonShadowBlur, QPointF(0, Tokens::buttonShadowOffset));
}

void GradientButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = capsuleRect();
    const qreal radius = capsule.height() / 2;
    painter.setOpacity(opacityNow());
    if (isDown()) {
        const QPointF centre = capsule.center();
        // Moving the origin to the centre, scaling and moving back shrinks everything drawn below,
        // text included, about the centre. The outline then matches drawnCapsule(), which shapes
        // the shadow.
        painter.translate(centre);
        painter.scale(Tokens::pressedScale, Tokens::pressedScale);
        painter.translate(-centre);
    }
    QLinearGradient fill(capsule.topLeft(), capsule.topRight());
    fill.setColorAt(0, colors_.first);
    fill.setColorAt(1, colors_.second);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(capsule, radius, radius);

    const QRectF content = capsule.adjusted(Tokens::buttonPaddingH, Tokens::buttonPaddingV, -Tokens::buttonPaddingH,
                                            -Tokens::buttonPaddingV);
    const QFontMetricsF metrics(font());
    const qreal textWidth = metrics.horizontalAdvance(text());
    const int side = symbolSide();
    const qreal used = textWidth + (symbol_.empty() ? 0 : side + (text().isEmpty() ? 0 : symbolGap));
    // Symbol, gap and text are centred as one group: with text 60 wide and an 18 pixel symbol, 84
    // in all, around a centre of 60, the symbol starts at 18 and the text at 42.
    qreal x = content.center().x() - used / 2;
    if (!symbol_.empty()) {
        Symbols::paint(painter, QRectF(x, content.center().y() - side / 2.0, side, side), symbol_, Qt::white);
        x += side + symbolGap;
    }
    painter.setFont(font());
    painter.setPen(Qt::white);
    // The spare pixel lies to the right of the left-aligned text, so it gives rounding some room
    // without shifting the text.
    painter.drawText(QRectF(x, content.top(), textWidth + 1, content.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}
