#pragma once

// Where the keyboard focus goes when the window shows another page. The page that goes may hold
// the focus (a row pressed, a button, a text field), and left alone the focus would fall to
// whatever widget follows in the window (the clean bar's Clean, say), where the next Space or
// Return would act on something the user never went to. The new page takes it instead: its
// list, else its first stop.
namespace RouteFocus {

// What holds the focus as the route changes.
enum class Holder {
    sidebar,  // its arrows and rows change the route and keep the focus
    toolbar,  // Rescan
    page,     // a control of the page that goes
    cleanBar, // Clean
    sheet,    // a sheet over the window (a chip of the confirmation, "View Overview")
    nothing,  // no control: the window itself, or no focus in it at all
};

enum class Move {
    stay,
    enterPage,
    // The sheet still has the focus; the page takes it when the sheet closes.
    enterPageWhenSheetCloses,
};

// `cleanBarStays`: the new page has the clean bar too.
Move after(Holder holder, bool cleanBarStays);

} // namespace RouteFocus
