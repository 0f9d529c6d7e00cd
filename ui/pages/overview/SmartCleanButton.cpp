/*
 * Draws a two-line action button by hand and sizes it to its text. setSmartSize turns a byte count
 * into the caption, and a changed caption drops the cached size so that the next sizeHint measures
 * again. sizeHint and paintEvent work out the same geometry separately from the same constants and
 * fonts, so a change to one has to be made in the other. paintShadow is static and needs just a
 * rectangle and a state, so a parent can call it from its own painting.
 */
#include "ui/pages/overview/SmartCleanButton.h"

#include "ui/components/OutsideFocusRing.h"
#include "ui/components/RemovingControl.h"
#include "ui/logic/overview/HeroTiles.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr qreal paddingH = 20;
constexpr qreal paddingV = 12;
constexpr qreal symbolGap = 10;
constexpr qreal lineGap = 1;
constexpr qreal radius = 14;
constexpr qreal shadowBlur = 8;
constexpr QPointF shadowOffset{0, 3};
constexpr qreal disabledOpacity = 0.55;
// The focus ring lies around the button, apart from it: on the accent it would not show.
constexpr int focusReach = 4;

QFont symbolFont()
{
    return Type::font(TextStyle::title3, Weight::semibold);
}
QFont titleFont()
{
    return Type::font(TextStyle::headline);
}
QFont captionFont()
{
    return Type::font(TextStyle::caption);
}

} // namespace

SmartCleanButton::SmartCleanButton(QWidget *parent)
    : QAbstractButton(parent)
    , caption_(Overview::smartCleanCaption(0))
{
    setObjectName("overview.smartClean");
    RemovingControl::mark(this);
    setText(QStringLiteral("Smart Clean"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Tab reaches the button but a mouse click does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
    // The ring's corner radius grows by its distance from the button, 14 + 4 = 18, which keeps
    // both curves concentric.
    new OutsideFocusRing(this, QMargins(focusReach, focusReach, focusReach, focusReach), radius + focusReach);
}

void SmartCleanButton::setSmartSize(std::int64_t bytes)
{
    const QString caption = Overview::smartCleanCaption(bytes);
    // The captions are compared rather than the byte counts, so a new count that reads the same
    // costs neither a layout nor a repaint.
    if (caption == caption_)
        return;
    caption_ = caption;
    // An invalid size means "not measured". It is dropped before updateGeometry so that the
    // layout's next question measures the new caption.
    sizeHint_ = QSize();
    updateGeometry();
    update();
}

void SmartCleanButton::paintShadow(QPainter &painter, const QRectF &rect, bool enabled)
{
    painter.save();
    // The shadow fades together with the disabled button. save and restore keep this opacity from
    // leaking into the rest of the caller's painting.
    painter.setOpacity(enabled ? 1.0 : disabledOpacity);
    Shadow::paintRoundedRect(painter, rect, radius, Palette::withOpacity(Tokens::accentEnd, 0.35), shadowBlur,
                             shadowOffset);
    painter.restore();
}

QSize SmartCleanButton::sizeHint() const
{
    // Asked for many times in every layout pass of the hero; measured once per caption.
    if (sizeHint_.isValid() && sizedTitle_ == text())
        return sizeHint_;
    // setText is not virtual, so a new title cannot clear the cache by itself; remembering the
    // measured title lets the check above notice it.
    sizedTitle_ = text();
    const qreal symbol = Symbols::sizeForFont(symbolFont().pixelSize());
    const QFontMetricsF title(titleFont());
    const QFontMetricsF caption(captionFont());
    const qreal textWidth = std::max(title.horizontalAdvance(text()), caption.horizontalAdvance(caption_));
    const qreal textHeight = title.height() + lineGap + caption.height();
    // With a symbol of 20, a text width of 100 and a text height of 33, this gives 40 + 20 + 10 +
    // 100 = 170 by 24 + 33 = 57.
    const QSizeF visible(paddingH * 2 + symbol + symbolGap + textWidth, paddingV * 2 + std::max(symbol, textHeight));
    sizeHint_ = {static_cast<int>(std::ceil(visible.width())), static_cast<int>(std::ceil(visible.height()))};
    return sizeHint_;
}

void SmartCleanButton::changeEvent(QEvent *event)
{
    // Both events can change the font metrics behind the cached size.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizeHint_ = QSize();
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractButton::changeEvent(event);
}

void SmartCleanButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Disabled is tested first and so wins over pressed. The opacity applies to everything painted
    // below.
    painter.setOpacity(isEnabled() ? (isDown() ? Tokens::pressedOpacity : 1.0) : disabledOpacity);
    const QRectF visible = rect();
    QPainterPath shape;
    shape.addRoundedRect(visible, radius, radius);
    QLinearGradient fill(visible.topLeft(), visible.topRight());
    fill.setColorAt(0, Tokens::accentStart);
    fill.setColorAt(1, Tokens::accentEnd);
    painter.fillPath(shape, fill);

    const qreal symbol = Symbols::sizeForFont(symbolFont().pixelSize());
    const QFontMetricsF title(titleFont());
    const QFontMetricsF caption(captionFont());
    const qreal textHeight = title.height() + lineGap + caption.height();
    const qreal left = visible.left() + paddingH;
    Symbols::paint(painter, QRectF(left, visible.center().y() - symbol / 2, symbol, symbol), "sparkles", Qt::white);
    const qreal textLeft = left + symbol + symbolGap;
    // The two lines are centred as one block. drawText with a point expects the baseline, hence
    // the ascent added to the top of each line.
    const qreal textTop = visible.center().y() - textHeight / 2;
    painter.setPen(Qt::white);
    painter.setFont(titleFont());
    painter.drawText(QPointF(textLeft, textTop + title.ascent()), text());
    painter.setFont(captionFont());
    painter.setPen(Palette::withOpacity(Qt::white, 0.9));
    painter.drawText(QPointF(textLeft, textTop + title.height() + lineGap + caption.ascent()), caption_);
}
