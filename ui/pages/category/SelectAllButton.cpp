#include "ui/pages/category/SelectAllButton.h"

#include "ui/components/OutsideFocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int gap = 8;
constexpr int focusReachH = 5;
constexpr int focusReachV = 3;
constexpr qreal focusRadius = 6;

QFont titleFont()
{
    return Type::font(TextStyle::callout, Weight::semibold);
}
int symbolSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::title3));
}
} // namespace

SelectAllButton::SelectAllButton(QColor tint, QWidget *parent)
    : QAbstractButton(parent)
    , tint_(tint)
{
    setText(selectAllTitle(state_));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    // Symbol and title on nothing of their own: the focus ring goes around them.
    new OutsideFocusRing(this, QMargins(focusReachH, focusReachV, focusReachH, focusReachV), focusRadius);
}

void SelectAllButton::setState(CheckState state)
{
    if (state == state_)
        return;
    state_ = state;
    setText(selectAllTitle(state));
    updateGeometry();
    update();
}

QSize SelectAllButton::sizeHint() const
{
    // As wide as the longer title, so the bar does not shift when the title changes.
    const QFontMetrics metrics(titleFont());
    const int title = std::max(metrics.horizontalAdvance(selectAllTitle(CheckState::none)),
                               metrics.horizontalAdvance(selectAllTitle(CheckState::all)));
    return {symbolSide() + gap + title, std::max(symbolSide(), metrics.height())};
}

void SelectAllButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.setOpacity(Tokens::pressedOpacity);
    const int side = symbolSide();
    const QColor symbolColor = checkSymbolTinted(state_) ? tint_ : Palette::secondary(palette());
    Symbols::paint(painter, QRectF(0, (height() - side) / 2.0, side, side), checkSymbol(state_), symbolColor);
    painter.setPen(Palette::primary(palette()));
    painter.setFont(titleFont());
    painter.drawText(QRect(side + gap, 0, width() - side - gap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
