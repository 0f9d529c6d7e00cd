#pragma once

class QAbstractScrollArea;

// Keeps the widget that takes the focus inside a scroll area's content in view, with `margin`
// pixels around it for a focus ring drawn outside it, in a window where the focus is moved from
// the keyboard. A scroll area follows the focus by itself only while Tab moves between its own
// children; the focus that comes in from outside it (from a button below the area, the page's
// other parts) would otherwise land out of sight. The last stop of the content brings its end
// into view with it, the padding under the last card included, unless the area draws rows of its
// own below its widgets (a list under a page's top part): the end is then those rows', and they
// come into view with the area's own focus.
namespace FocusInView {

inline constexpr int defaultMargin = 8;

// What lies under the content's last stop.
enum class Below {
    padding, // the end of the content, brought into view with that stop
    rows,    // rows the area draws itself, which its own focus brings into view
};

void keep(QAbstractScrollArea *area, int margin = defaultMargin, Below below = Below::padding);

} // namespace FocusInView
