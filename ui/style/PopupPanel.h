#pragma once

#include <QRect>
#include <QRegion>

class QColor;
class QPainter;
class QPalette;
class QRectF;
class QWidget;

// The panel behind a popup: a menu and a drop-down list (the card's fill and border, rounded,
// over a soft shadow) or a tooltip (the same, smaller). In a see-through window the panel lies
// `room` inside the window's edge, the shadow around it; in a window cut to its shape (no
// compositor) it fills the window and casts no shadow.
namespace PopupPanel {

enum class Kind { menu, toolTip };

// A drop-down's item text lies this far inside its highlight (Fusion sets it close to the edge).
inline constexpr int itemTextInset = 6;

// Whether `popup`'s window is see-through (set up by the application style, Translucency).
bool translucent(const QWidget *popup);
// The room around the panel for its shadow: 0 unless `translucent`.
int room(Kind kind, bool translucent);
int room(Kind kind, const QWidget *popup);

// The panel's rectangle in a window `window` (the window less the room).
QRect panelRect(const QRect &window, Kind kind, bool translucent);
// Paints the shadow (only when `translucent`) and the panel of a window `window`.
void paint(QPainter &painter, const QRect &window, const QPalette &palette, Kind kind, bool translucent);
// The panel's rounded shape, to cut a window that is not see-through.
QRegion shape(const QRect &window, Kind kind);

// The item under the pointer: a rounded tint of the brand colour.
void paintHighlight(QPainter &painter, const QRectF &rect);
// A separator line across `rect`, inset from its ends.
void paintSeparator(QPainter &painter, const QRect &rect, const QPalette &palette);

} // namespace PopupPanel
