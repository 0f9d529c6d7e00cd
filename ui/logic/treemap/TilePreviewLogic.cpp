/*
 * Works out what a treemap tile's preview holds and how its texts and bars are sized. The choice
 * between waiting, application icons and rows rests on the measured children, filtered and sorted
 * by size; the other functions turn a width or height into counts, bar lengths and shortened
 * names. No state is kept here between calls.
 */
#include "ui/logic/treemap/TilePreviewLogic.h"

#include "platform/ByteFormat.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {
QString sizeText(const MapNode &node)
{
    return QString::fromStdString(formatBytes(node.size.value_or(0)));
}
} // namespace

std::vector<MapNode> TilePreviewLogic::biggest(const std::optional<std::vector<MapNode>> &children)
{
    std::vector<MapNode> measured;
    if (children) {
        for (const MapNode &child : *children) {
            // Dropping unmeasured children here is what lets the sort below dereference both sizes
            // without a check.
            if (child.size && *child.size >= 1)
                measured.push_back(child);
        }
    }
    std::stable_sort(measured.begin(), measured.end(),
                     [](const MapNode &a, const MapNode &b) { return *a.size > *b.size; });
    return measured;
}

bool TilePreviewLogic::isApps(const std::vector<MapNode> &biggest)
{
    if (biggest.empty())
        return false;
    // With fewer than three entries, those present decide alone. The extension must match exactly,
    // so "Tool.APP" makes the answer false.
    const std::size_t first = std::min<std::size_t>(3, biggest.size());
    for (std::size_t i = 0; i < first; ++i) {
        if (!biggest[i].url || biggest[i].url->extension() != ".app")
            return false;
    }
    return true;
}

TilePreviewLogic::Content TilePreviewLogic::content(const std::optional<std::vector<MapNode>> &children,
                                                    bool moreComing)
{
    if (!children)
        return moreComing ? Content::waiting : Content::rows;
    const std::vector<MapNode> measured = biggest(children);
    if (measured.empty()) {
        // An unmeasured child may still prove large, so the preview waits while sizes are coming.
        // A folder that is empty or holds only zero sizes has nothing to wait for and falls
        // through to rows.
        const bool someUnmeasured =
            std::any_of(children->begin(), children->end(), [](const MapNode &child) { return !child.size; });
        if (someUnmeasured && moreComing)
            return Content::waiting;
    }
    return isApps(measured) ? Content::apps : Content::rows;
}

TilePreviewLogic::Grid TilePreviewLogic::grid(double width, double height)
{
    // Truncated toward zero, as the integer conversion does; negative room gives one cell.
    const int columns = static_cast<int>((width + 8) / 42);
    // The added 8 makes up for the last cell, which needs no spacing after it: four columns take 4
    // × 34 + 3 × 8 = 160 points, and (160 + 8) / 42 is 4.
    const int rows = static_cast<int>(((height - 18) + 8) / 42);
    return {std::max(1, columns), std::max(1, rows)};
}

QString TilePreviewLogic::displayName(const MapNode &node)
{
    QString name = QString::fromStdString(node.name);
    name.remove(QStringLiteral(".app"), Qt::CaseSensitive);
    return name;
}

QString TilePreviewLogic::largestCaption(const MapNode &first)
{
    return QStringLiteral("Largest: ") + displayName(first) + QStringLiteral(" \u00B7 ") + sizeText(first);
}

QString TilePreviewLogic::appHelp(const MapNode &node)
{
    return displayName(node) + QStringLiteral(" \u00B7 ") + sizeText(node);
}

int TilePreviewLogic::rowCount(double height)
{
    return std::max(1, static_cast<int>(height / 21));
}

double TilePreviewLogic::rowNameRoom(double width, double sizeWidth)
{
    // For example, a width of 100 with a size text of 40 leaves 100 - 15 - 10 - 40 = 35. The
    // result is negative when the tile is too narrow.
    return width - (rowSymbolSide + rowSymbolGap) - rowSizeGap - sizeWidth;
}

QString TilePreviewLogic::rowNameShortest(const QString &name)
{
    // Where each character a reader sees begins.
    std::vector<qsizetype> starts;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    for (qsizetype at = characters.position(); at >= 0 && at < name.size(); at = characters.toNextBoundary())
        starts.push_back(at);
    const auto ends = static_cast<std::size_t>(rowNameEndCharacters);
    // Six characters or fewer stay whole; "abcdefg" becomes "abc…efg". The cuts use the recorded
    // starts because QString positions count UTF-16 units, not visible characters.
    if (starts.size() <= 2 * ends)
        return name;
    return name.left(starts[ends]) + QChar(0x2026) + name.mid(starts[starts.size() - ends]);
}

int TilePreviewLogic::readableRowCount(int fitting, double width, const std::vector<double> &sizeWidths,
                                       const std::vector<double> &nameRooms)
{
    // Taking the shortest of the three keeps the indexing below inside both vectors, and a
    // negative fitting count shows no rows.
    const int limit =
        std::min({std::max(fitting, 0), static_cast<int>(sizeWidths.size()), static_cast<int>(nameRooms.size())});
    int count = 0;
    // Not `room < needed`: a width that is not a number shows nothing.
    while (count < limit) {
        const auto row = static_cast<std::size_t>(count);
        if (!(rowNameRoom(width, sizeWidths[row]) >= nameRooms[row]))
            break;
        ++count;
    }
    return count;
}

double TilePreviewLogic::rowBarWidth(const MapNode &entry, const MapNode &folder, double width)
{
    // A missing or zero folder size counts as 1 to avoid dividing by zero; the cap on the fraction
    // then keeps the bar within the width, apart from the 4-point minimum.
    const double folderSize = static_cast<double>(std::max<std::int64_t>(folder.size.value_or(1), 1));
    const double fraction = static_cast<double>(entry.size.value_or(0)) / folderSize;
    return std::max(4.0, width * std::min(fraction, 1.0));
}

int TilePreviewLogic::systemPartCount(double height)
{
    return std::max(1, static_cast<int>((height - 24) / 34));
}

double TilePreviewLogic::systemBarWidth(std::int64_t bytes, std::int64_t total, double width)
{
    const double share = static_cast<double>(bytes) / static_cast<double>(std::max<std::int64_t>(1, total));
    return std::max(6.0, width * std::min(share, 1.0));
}
