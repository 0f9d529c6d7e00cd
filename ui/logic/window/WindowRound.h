#pragma once

#include <vector>

// The order Tab goes round the window: as it reads, the sidebar first, then the detail column
// from the top: Rescan in the toolbar, the page, Clean at the foot, and back to the sidebar.
// Within each part the widgets keep the order the part gave them.
namespace WindowRound {

// The window's parts, in the order Tab visits them.
enum class Part { sidebar, toolbar, page, cleanBar };

// A widget of the window, in the order of the window's focus chain: its part, whether Tab may
// stop there now (shown, enabled, taking Tab), and whether its press removes or empties
// something (Smart Clean, "Free it now": RemovingControl).
struct Place {
    Part part;
    bool stop;
    bool removes = false;
};

// The place Tab (`forward`) or Backtab goes to from `from` (an index into `places`; -1 when the
// focus is on none of them, and then the round starts at its first or last stop). With
// `leaving`, the focus is not moved by a key but must leave a widget that is going (hidden or
// disabled): it goes on to the next stop of the page or the sidebar, never to Rescan, Clean or
// a control that removes something, which take the focus only when the user goes to them. -1
// when there is no stop.
int next(const std::vector<Place> &places, int from, bool forward, bool leaving = false);

// The first stop of `part` in the round; -1 when it has none.
int first(const std::vector<Place> &places, Part part);

} // namespace WindowRound
