#include "ui/logic/category/PageRows.h"

namespace {
constexpr int rowSpacing = 10;
constexpr int headerAbove = 20;
constexpr int headerBelow = 6;
constexpr int safetyHeaderAbove = 8;
constexpr int statePadding = 80;
constexpr int pageBottom = 20;
} // namespace

std::vector<PageRow> pageRows(CategoryContent content, bool hasBanner, const std::vector<SafetyGroup> &groups)
{
    std::vector<PageRow> rows{{PageRowKind::header}};
    if (hasBanner)
        rows.push_back({PageRowKind::banner});
    switch (content) {
    case CategoryContent::scanning:
        rows.push_back({PageRowKind::scanning});
        break;
    case CategoryContent::empty:
        rows.push_back({PageRowKind::empty});
        break;
    case CategoryContent::list: {
        std::size_t count = rows.size() + 1;
        for (const SafetyGroup &group : groups)
            count += 1 + group.members.size();
        rows.reserve(count);
        rows.push_back({PageRowKind::selectionBar});
        for (std::size_t g = 0; g < groups.size(); ++g) {
            rows.push_back({PageRowKind::safetyHeader, groups[g].safety, 0, g});
            for (std::size_t member : groups[g].members)
                rows.push_back({PageRowKind::item, groups[g].safety, member, g});
        }
        break;
    }
    }
    return rows;
}

RowInsets pageRowInsets(const std::vector<PageRow> &rows, std::size_t index)
{
    RowInsets insets;
    const PageRowKind kind = rows[index].kind;
    insets.top = index == 0 ? 0 : rowSpacing;
    switch (kind) {
    case PageRowKind::header:
        insets.top += headerAbove;
        insets.bottom += headerBelow;
        break;
    case PageRowKind::safetyHeader:
        insets.top += safetyHeaderAbove;
        break;
    case PageRowKind::scanning:
    case PageRowKind::empty:
        insets.top += statePadding;
        insets.bottom += statePadding;
        break;
    default:
        break;
    }
    if (index + 1 == rows.size())
        insets.bottom += pageBottom;
    return insets;
}
