#pragma once

class QAbstractScrollArea;

// Keeps the widget that takes the focus inside a scroll area's content in view, with `margin`
// pixels around it for a focus ring drawn outside it. A scroll area follows the focus by itself
// only while Tab moves between its own children; the focus that comes in from outside it (a
// button below the area, the page's other parts, a sheet handing out its first focus) would
// otherwise land out of sight.
namespace FocusInView {

inline constexpr int defaultMargin = 8;

void keep(QAbstractScrollArea *area, int margin = defaultMargin);

} // namespace FocusInView
