#include "ui/style/SorvaneStyle.h"

#include "ui/logic/components/ComponentGeometry.h"
#include "ui/style/ButtonField.h"
#include "ui/style/Palette.h"
#include "ui/style/ScrollBarHover.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <cmath>

SorvaneStyle::SorvaneStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int SorvaneStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return Tokens::scrollBarExtent;
    case PM_ScrollBarSliderMin:
        return Tokens::scrollHandleMinLength;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect SorvaneStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                   const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    // The whole strip is the groove: there are no arrow buttons to make room for.
    const QRect strip = bar->rect;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int track = horizontal ? strip.width() : strip.height();
    const ComponentGeometry::Span handle = ComponentGeometry::scrollHandle(
        track, bar->minimum, bar->maximum, bar->pageStep,
        bar->upsideDown ? bar->maximum - bar->sliderPosition + bar->minimum : bar->sliderPosition,
        Tokens::scrollHandleMinLength);
    const auto along = [&](int from, int to) {
        return horizontal ? QRect(strip.left() + from, strip.top(), to - from, strip.height())
                          : QRect(strip.left(), strip.top() + from, strip.width(), to - from);
    };
    QRect result;
    switch (subControl) {
    case SC_ScrollBarGroove:
        result = strip;
        break;
    case SC_ScrollBarSlider:
        result = along(handle.start, handle.start + handle.length);
        break;
    case SC_ScrollBarSubPage:
        result = along(0, handle.start);
        break;
    case SC_ScrollBarAddPage:
        result = along(handle.start + handle.length, track);
        break;
    default: // the arrow buttons and the first/last buttons take no room
        return {};
    }
    return visualRect(bar->direction, strip, result);
}

QRectF SorvaneStyle::handleRect(const QRect &slider, Qt::Orientation orientation, qreal widening)
{
    const qreal width = Tokens::scrollHandleWidth +
                        (Tokens::scrollHandleHoverWidth - Tokens::scrollHandleWidth) * std::clamp(widening, 0.0, 1.0);
    const QRectF r(slider);
    const qreal inset = Tokens::scrollHandleInset;
    if (orientation == Qt::Horizontal)
        return {r.left() + inset, r.center().y() - width / 2, std::max(0.0, r.width() - 2 * inset), width};
    return {r.center().x() - width / 2, r.top() + inset, width, std::max(0.0, r.height() - 2 * inset)};
}

void SorvaneStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_PanelButtonTool) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool enabled = option->state & State_Enabled;
    const bool down = option->state & (State_Sunken | State_On);
    const bool hovered = option->state & State_MouseOver;
    if (!enabled || (!down && !hovered))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Palette::withOpacity(Palette::primary(option->palette),
                                           down ? Tokens::toolButtonPressedOpacity : Tokens::toolButtonHoverOpacity));
    painter->drawRoundedRect(QRectF(option->rect), Tokens::toolButtonRadius, Tokens::toolButtonRadius);
    painter->restore();
}

void SorvaneStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        control == CC_ComboBox && combo && !combo->editable) {
        drawDropDown(*combo, *painter, widget);
        return;
    }
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Nothing to scroll: no handle (a bar that is always on shows an empty strip).
    if (bar->maximum <= bar->minimum)
        return;
    const qreal widening = widget ? ScrollBarHover::progress(widget) : ((bar->state & State_MouseOver) ? 1.0 : 0.0);
    const bool dragging = (bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider);
    qreal opacity =
        Tokens::scrollHandleOpacity + (Tokens::scrollHandleHoverOpacity - Tokens::scrollHandleOpacity) * widening;
    if (dragging)
        opacity = Tokens::scrollHandlePressedOpacity;
    if (!(bar->state & State_Enabled))
        opacity *= Tokens::disabledOpacity;
    const QRectF handle =
        handleRect(proxy()->subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget), bar->orientation, widening);
    const qreal radius = std::min(handle.width(), handle.height()) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Palette::withOpacity(Palette::primary(bar->palette), opacity));
    painter->drawRoundedRect(handle, radius, radius);
    painter->restore();
}

void SorvaneStyle::drawDropDown(const QStyleOptionComboBox &combo, QPainter &painter, const QWidget *widget) const
{
    const bool enabled = combo.state & State_Enabled;
    painter.save();
    if (!enabled)
        painter.setOpacity(Tokens::disabledOpacity);
    ButtonField::paint(painter, QRectF(combo.rect), Tokens::secondaryButtonSmallRadius, combo.palette,
                       {.enabled = enabled,
                        .hovered = bool(combo.state & State_MouseOver),
                        .pressed = bool(combo.state & (State_On | State_Sunken)),
                        .focusRing = (combo.state & State_HasFocus) && (combo.state & State_KeyboardFocusChange)});
    // Up and down chevrons: the menu opens over the field, not below it.
    const QRect arrow = proxy()->subControlRect(CC_ComboBox, &combo, SC_ComboBoxArrow, widget);
    const qreal side = std::round(combo.fontMetrics.height() * 0.75);
    const QRectF symbol(arrow.center().x() + 0.5 - side / 2, arrow.center().y() + 0.5 - side / 2 - 0.5, side, side);
    Symbols::paint(painter, symbol, "chevron.up.chevron.down", Palette::secondary(combo.palette));
    painter.restore();
}

void SorvaneStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (auto *bar = qobject_cast<QScrollBar *>(widget))
        ScrollBarHover::attach(bar);
}

void SorvaneStyle::unpolish(QWidget *widget)
{
    if (auto *bar = qobject_cast<QScrollBar *>(widget))
        ScrollBarHover::detach(bar);
    QProxyStyle::unpolish(widget);
}
