#pragma once

#include "core/model/CleanupItem.h"

class QMenu;
class QWidget;

// The menu of an item row: "Reveal in File Manager" while the item's location exists, and
// "Copy Path" (the path as shown: "~" for the home folder, several joined, or a command line).
namespace ItemContextMenu {

// A new menu for the item; the caller owns it. Existence is checked now, as the menu is built.
QMenu *make(const CleanupItem &item, QWidget *parent);

} // namespace ItemContextMenu
