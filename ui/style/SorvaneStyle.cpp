#include "ui/style/SorvaneStyle.h"

#include "ui/logic/components/ComponentGeometry.h"
#include "ui/style/ButtonField.h"
#include "ui/style/FocusOrigin.h"
#include "ui/style/Palette.h"
#include "ui/style/PopupListDelegate.h"
#include "ui/style/PopupPanel.h"
#include "ui/style/ScrollBarHover.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/Translucency.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <cmath>

namespace {

using PopupPanel::Kind;

// Qt's own tooltip window, a label of a private class.
bool isToolTip(const QWidget *widget)
{
    return widget && widget->inherits("QTipLabel");
}

// The window of a drop-down's list (Qt's private container around the list view).
QWidget *listWindow(const QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    return view ? view->parentWidget() : nullptr;
}

bool isListWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->isWindow() && qobject_cast<const QComboBox *>(widget->parentWidget());
}

const char *const shiftedToProperty = "sorvane.menuShiftedTo";

} // namespace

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
    // A menu's frame is its shadow room and its border; inside it, padding around the items.
    case PM_MenuPanelWidth:
        return PopupPanel::room(Kind::menu, widget) + 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return Tokens::popupPadding;
    // The tooltip's margin is 1 more than this: its room and its padding above and below (the
    // extra padding at the sides is its contents margin, set in polish).
    case PM_ToolTipLabelFrameWidth:
        return PopupPanel::room(Kind::toolTip, widget) + Tokens::toolTipPaddingV - 1;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect SorvaneStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                   const QWidget *widget) const
{
    if (control == CC_ComboBox && subControl == SC_ComboBoxListBoxPopup) {
        // The list opens over the field: its window reaches the room for its shadow beyond the
        // field at the sides, and above it as far again as the padding over the first item, so
        // that the chosen item lies on the field. Its items' text lies further in than the
        // field's, and it grows to the right for that.
        const auto *combo = qobject_cast<const QComboBox *>(widget);
        const int room = PopupPanel::room(Kind::menu, combo ? listWindow(combo) : nullptr);
        return option->rect.adjusted(-room, -room - Tokens::popupPadding,
                                     room + 2 * Tokens::popupPadding + PopupPanel::itemTextInset, 0);
    }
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
    switch (element) {
    case PE_PanelMenu:
        PopupPanel::paint(*painter, option->rect, option->palette, Kind::menu, PopupPanel::translucent(widget));
        return;
    case PE_FrameMenu: // the panel draws the border
        return;
    case PE_PanelTipLabel:
        PopupPanel::paint(*painter, option->rect, option->palette, Kind::toolTip, PopupPanel::translucent(widget));
        return;
    case PE_PanelButtonTool:
        break;
    case PE_FrameFocusRect:
        // A flat tool button shows its focus with the house ring (drawComplexControl).
        if (qobject_cast<const QToolButton *>(widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    default:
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

void SorvaneStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element == CE_MenuEmptyArea) // the panel shows through
        return;
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && item) {
        drawMenuBarItem(*item, *painter, widget);
        return;
    }
    if (element != CE_MenuItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (item->menuItemType == QStyleOptionMenuItem::Separator && item->text.isEmpty()) {
        PopupPanel::paintSeparator(*painter, item->rect, item->palette);
        return;
    }
    // A drop-down's items span its list's whole width: they keep the padding at the sides that a
    // menu's items lie within already, and their text (which Fusion sets close to the item's
    // edge) a little more inside the highlight.
    const bool inList = qobject_cast<const QComboBox *>(widget) != nullptr;
    const int side = inList ? Tokens::popupPadding : 0;
    QStyleOptionMenuItem plain(*item);
    if (inList)
        plain.rect.adjust(side + PopupPanel::itemTextInset, 0, -side, 0);
    // Our highlight, then Fusion's item drawn as if not highlighted: its text stays in the
    // primary colour on the light tint.
    if ((item->state & State_Selected) && (item->state & State_Enabled)) {
        PopupPanel::paintHighlight(*painter, QRectF(item->rect).adjusted(side, 0, -side, 0));
        plain.state &= ~State_Selected;
    }
    QProxyStyle::drawControl(element, &plain, painter, widget);
}

QRect SorvaneStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    // A drop-down's list window: its frame is the room for the panel's shadow.
    if (element == SE_ShapedFrameContents && isListWindow(widget)) {
        const int room = PopupPanel::room(Kind::menu, widget);
        return option->rect.adjusted(room, room, -room, -room);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

int SorvaneStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_Menu_Mask:
    case SH_ToolTip_Mask:
        // A popup that cannot be see-through is cut to its rounded panel.
        if (auto *mask = qstyleoption_cast<QStyleHintReturnMask *>(returnData);
            mask && option && widget && !PopupPanel::translucent(widget)) {
            mask->region = PopupPanel::shape(option->rect, hint == SH_ToolTip_Mask ? Kind::toolTip : Kind::menu);
            return 1;
        }
        return 0;
    case SH_ComboBox_PopupFrameStyle: // the panel draws the border
        return QFrame::NoFrame;
    case SH_EtchDisabledText: // a disabled item is the tertiary colour alone, not a blurred double
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void SorvaneStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        control == CC_ComboBox && combo && !combo->editable) {
        drawDropDown(*combo, *painter, widget);
        return;
    }
    if (control == CC_ToolButton) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (widget && FocusOrigin::fromKeyboard(widget)) {
            const qreal inset = Tokens::focusRingWidth / 2;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(Palette::withOpacity(Palette::accent(option->palette), Tokens::focusRingOpacity),
                                 Tokens::focusRingWidth));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset),
                                     Tokens::toolButtonRadius - inset, Tokens::toolButtonRadius - inset);
            painter->restore();
        }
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

void SorvaneStyle::drawMenuBarItem(const QStyleOptionMenuItem &item, QPainter &painter, const QWidget *widget) const
{
    painter.fillRect(item.rect, item.palette.window());
    const bool enabled = item.state & State_Enabled;
    // Its menu open: the brand tint the menu's own items have under the pointer. Under the pointer
    // or chosen from the keyboard with no menu open: the faint tint of a flat tool button.
    const bool current = enabled && (item.state & State_Selected);
    const bool open = current && (item.state & State_Sunken);
    const QRectF tint = QRectF(item.rect).adjusted(0, Tokens::menuBarItemInsetV, 0, -Tokens::menuBarItemInsetV);
    if (open) {
        PopupPanel::paintHighlight(painter, tint);
    } else if (current) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::withOpacity(Palette::primary(item.palette), Tokens::toolButtonHoverOpacity));
        painter.drawRoundedRect(tint, Tokens::popupItemRadius, Tokens::popupItemRadius);
        painter.restore();
    }
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!proxy()->styleHint(SH_UnderlineShortcut, &item, widget))
        alignment |= Qt::TextHideMnemonic;
    proxy()->drawItemText(&painter, item.rect, alignment, item.palette, enabled, item.text, QPalette::WindowText);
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
                        .focusRing = widget && FocusOrigin::fromKeyboard(widget)});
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
    // A window's see-through-ness is fixed when it is created: popups are set up before.
    const bool created = widget->testAttribute(Qt::WA_WState_Created);
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        if (!created)
            menu->setAttribute(Qt::WA_TranslucentBackground, Translucency::available());
        menu->installEventFilter(this);
    } else if (isToolTip(widget)) {
        if (!created)
            widget->setAttribute(Qt::WA_TranslucentBackground, Translucency::available());
        const int sides = Tokens::toolTipPaddingH - Tokens::toolTipPaddingV;
        widget->setContentsMargins(sides, 0, sides, 0);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // Its list's window is made when the list first opens, and placed before it is
        // polished: set it up now, with the drop-down.
        QWidget *list = listWindow(combo);
        if (list && !list->testAttribute(Qt::WA_WState_Created)) {
            const bool translucent = Translucency::available();
            list->setAttribute(Qt::WA_TranslucentBackground, translucent);
            // Cut to its shape instead, Qt draws no panel on it (it leaves a window with a mask
            // alone): its window's own fill is the card's, and the border is painted before the
            // list's items (eventFilter).
            if (!translucent) {
                list->setBackgroundRole(QPalette::Base);
                list->setAutoFillBackground(true);
                list->installEventFilter(this);
            }
            // Its frame (the room around the panel, subElementRect) is measured anew.
            if (auto *frame = qobject_cast<QFrame *>(list))
                frame->setFrameStyle(frame->frameStyle());
            // The panel shows through the list, so the list's square corners do not poke out
            // of its rounded ones.
            combo->view()->viewport()->setAutoFillBackground(false);
        }
        if (QAbstractItemDelegate *items = combo->itemDelegate(); items && !qobject_cast<PopupListDelegate *>(items))
            combo->setItemDelegate(new PopupListDelegate(items, combo));
    }
}

void SorvaneStyle::unpolish(QWidget *widget)
{
    if (auto *bar = qobject_cast<QScrollBar *>(widget))
        ScrollBarHover::detach(bar);
    if (qobject_cast<QMenu *>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool SorvaneStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && isListWindow(watched)) {
        auto *list = static_cast<QWidget *>(watched);
        if (!PopupPanel::translucent(list)) {
            QPainter painter(list);
            PopupPanel::paint(painter, list->rect(), list->palette(), Kind::menu, false);
        }
    }
    if (event->type() == QEvent::Show) {
        auto *menu = qobject_cast<QMenu *>(watched);
        const int room = PopupPanel::room(Kind::menu, menu);
        // Qt places the window where the menu should open, just before it shows; a menu shown
        // again without being placed anew stays where it is.
        const QVariant shiftedTo = menu ? menu->property(shiftedToProperty) : QVariant();
        if (menu && menu->isWindow() && room > 0 && (!shiftedTo.isValid() || shiftedTo.toPoint() != menu->pos())) {
            menu->move(menu->pos() - QPoint(room, room));
            menu->setProperty(shiftedToProperty, menu->pos());
        }
    }
    return QProxyStyle::eventFilter(watched, event);
}
