#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The screens of the window and the categories of the scans, in sidebar order.
enum class Category {
    overview,
    spaceMap,
    caches,
    projects,
    simulators,
    systemJunk,
    apps,
    icloud,
    duplicates,
    largeFiles,
    settings,
};

// An opaque sRGB colour given as its three byte values.
struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RgbColor &) const = default;
};

namespace Categories {
// All eleven categories in declaration order.
const std::array<Category, 11> &all();
// The eight scan categories: every category but overview, space map and settings.
std::vector<Category> cleanable();
} // namespace Categories

// The case name, which is also the category's id.
std::string_view rawValue(Category category);
// Exactly the eleven case names give a category.
std::optional<Category> categoryFromRaw(std::string_view raw);

std::string_view title(Category category);
std::string_view icon(Category category);
std::string_view blurb(Category category);
// The two gradient colours, first then second.
std::vector<RgbColor> gradient(Category category);
