#include "core/model/Category.h"

#include <algorithm>

namespace {

struct CategoryRow {
    Category category;
    std::string_view raw;
    std::string_view title;
    std::string_view icon;
    RgbColor first;
    RgbColor second;
    std::string_view blurb;
};

constexpr RgbColor rgb(std::uint32_t hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

constexpr std::array<CategoryRow, 11> rows{{
    {Category::overview, "overview", "Overview", "gauge.with.dots.needle.67percent", rgb(0x0EA5E9), rgb(0x0D9488), ""},
    {Category::spaceMap, "spaceMap", "Space Map", "square.grid.3x3.square", rgb(0x06B6D4), rgb(0x0369A1),
     "Everything on your disk, biggest first. Click a folder to look inside."},
    {Category::caches, "caches", "Developer Caches", "shippingbox.fill", rgb(0x3B82F6), rgb(0x1D4ED8),
     "Global caches from Xcode, Gradle, npm, Flutter, CocoaPods, Homebrew and more."},
    {Category::projects, "projects", "Project Junk", "hammer.fill", rgb(0x14B8A6), rgb(0x0F766E),
     "Dependencies and build output inside your projects. Reinstall with npm install, pod install, flutter pub "
     "get\u2026"},
    {Category::simulators, "simulators", "Simulators & SDKs", "iphone.gen3", rgb(0xFF5F6D), rgb(0xFFC371),
     "iOS simulator runtimes and devices, Android NDK, system images and emulators."},
    {Category::systemJunk, "systemJunk", "System Junk", "trash.fill", rgb(0xF7971E), rgb(0xFF4E50),
     "App caches, logs, temp files, iPhone backups and updates, Mail downloads, Docker."},
    {Category::apps, "apps", "Applications", "app.badge.fill", rgb(0x11998E), rgb(0x38EF7D),
     "Installed apps with their size, last use and leftover files. Uninstall removes the app and its data."},
    {Category::icloud, "icloud", "iCloud Downloads", "icloud.fill", rgb(0x56CCF2), rgb(0x2F80ED),
     "iCloud files stored on this computer. Removing the download frees space \u2014 the file stays in iCloud."},
    {Category::duplicates, "duplicates", "Duplicates", "doc.on.doc.fill", rgb(0xEC008C), rgb(0xFC6767),
     "Identical files (same content, byte for byte). The oldest copy is kept."},
    {Category::largeFiles, "largeFiles", "Large & Old Files", "archivebox.fill", rgb(0xA855F7), rgb(0x6D28D9),
     "Big files, installers and downloads you haven't opened in months."},
    {Category::settings, "settings", "Settings", "gearshape.fill", rgb(0x8E9EAB), rgb(0x5D6D7E),
     "Appearance, cleaning behaviour, thresholds, folders and permissions."},
}};

const CategoryRow &row(Category category)
{
    return rows[static_cast<std::size_t>(category)];
}

} // namespace

const std::array<Category, 11> &Categories::all()
{
    static const std::array<Category, 11> cases = [] {
        std::array<Category, 11> list{};
        std::transform(rows.begin(), rows.end(), list.begin(), [](const CategoryRow &r) { return r.category; });
        return list;
    }();
    return cases;
}

std::vector<Category> Categories::cleanable()
{
    std::vector<Category> result;
    for (Category c : all()) {
        if (c != Category::overview && c != Category::spaceMap && c != Category::settings)
            result.push_back(c);
    }
    return result;
}

std::string_view rawValue(Category category)
{
    return row(category).raw;
}
std::string_view title(Category category)
{
    return row(category).title;
}
std::string_view icon(Category category)
{
    return row(category).icon;
}
std::string_view blurb(Category category)
{
    return row(category).blurb;
}

std::vector<RgbColor> gradient(Category category)
{
    return {row(category).first, row(category).second};
}

std::optional<Category> categoryFromRaw(std::string_view raw)
{
    for (const CategoryRow &r : rows) {
        if (r.raw == raw)
            return r.category;
    }
    return std::nullopt;
}
