#pragma once

#include "app/MapNode.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// What a large folder tile previews of the folder inside it, and what the system node's tile
// shows of the system estimate: counts, grid arithmetic and bar widths.
namespace TilePreviewLogic {

// The measured children of at least 1 byte, largest first; equal sizes keep listing order.
std::vector<MapNode> biggest(const std::optional<std::vector<MapNode>> &children);

// The first (up to) three biggest entries are all application bundles (".app", exactly).
bool isApps(const std::vector<MapNode> &biggest);

enum class Content { waiting, apps, rows };
// `moreComing`: a measuring under way will list the folder and size its entries. Without one, a
// folder with no listing stays without one (it was listed ahead as part of its parent, or it is
// an application bundle, which is never listed) and unmeasured entries stay so: it shows
// nothing instead of waiting for ever.
Content content(const std::optional<std::vector<MapNode>> &children, bool moreComing = true);

struct Grid {
    int columns = 1;
    int rows = 1;
};
// One 34-point icon and 8 points of spacing per cell; 18 points kept for the caption.
Grid grid(double width, double height);

// The entry's name without ".app", wherever it occurs: "Xcode.app" shows as "Xcode".
QString displayName(const MapNode &node);
// "Largest: <name> · <size>" under the grid.
QString largestCaption(const MapNode &first);
// An application cell's help text: "<name> · <size>".
QString appHelp(const MapNode &node);

// How many rows fit: one per 21 points, at least one.
int rowCount(double height);
// A row's line: the folder or document symbol, 6 points, the name, at least 4 points of space and
// the size text, which ends at the row's right edge.
inline constexpr double rowSymbolSide = 9;
inline constexpr double rowSymbolGap = 6;
inline constexpr double rowSizeGap = 4 + 6;
// The room a row's name gets in a preview `width` wide beside its size text `sizeWidth` wide.
double rowNameRoom(double width, double sizeWidth);
// Names are shortened in the middle; one that keeps fewer than this many characters at each end
// ("mm…mm", "l…t") tells nothing.
inline constexpr int rowNameEndCharacters = 3;
// The least of a name worth showing: the whole name when it has no more than both ends' worth of
// characters, else its first and last `rowNameEndCharacters` with an ellipsis between. Characters
// are what a reader sees as one (a letter with its marks, a pair of code units), never split.
// Its width in the font shown is the room the name needs: wide letters need more than narrow.
QString rowNameShortest(const QString &name);
// How many of the `fitting` rows (rowCount) to show, given each row's size text width and the
// room its name needs (the width of rowNameShortest), in order: the leading rows whose name gets
// that room. From the first row whose name would get less, none, so the rows shown stay the
// largest entries; a tile too narrow for any name shows no rows.
int readableRowCount(int fitting, double width, const std::vector<double> &sizeWidths,
                     const std::vector<double> &nameRooms);
// A row's bar: max(4, width × min(size / folder size, 1)); the folder's size counts at least 1.
double rowBarWidth(const MapNode &entry, const MapNode &folder, double width);

// How many system parts fit: one per 34 points after 24 for the note, at least one.
int systemPartCount(double height);
// A part's bar: max(6, width × min(bytes / max(1, total), 1)).
double systemBarWidth(std::int64_t bytes, std::int64_t total, double width);

} // namespace TilePreviewLogic
