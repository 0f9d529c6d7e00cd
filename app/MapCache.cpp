#include "app/MapCache.h"

#include "platform/BundleInfo.h"
#include "platform/Home.h"
#include "platform/StoredFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
double secondsSinceReference(Date date)
{
    const auto since = std::chrono::duration<double>(date.time_since_epoch()).count();
    return since - mapCacheReferenceEpoch;
}

// The clock counts 64-bit nanoseconds, about 292 years either side of 1970; a stored date
// beyond that (or not finite) is no date we wrote and cannot be converted.
std::optional<Date> dateFromReference(double seconds)
{
    constexpr double reach = 9.0e9;
    const double unix = seconds + mapCacheReferenceEpoch;
    if (!std::isfinite(unix) || unix > reach || unix < -reach)
        return std::nullopt;
    return Date(std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(unix)));
}

// The cache holds one number per folder entry; even a million folders stay far below this.
constexpr std::size_t maximumFileBytes = 256 * 1024 * 1024;

// JSON text must be UTF-8; a name that is not cannot be written faithfully, and writing it
// mangled could hand its size to another entry, so such a name is simply not cached.
bool isValidUtf8(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Writes `text` to a temporary file beside `target` and renames it over `target`, so a reader
// sees either the old file or the whole new one.
bool writeAtomically(const fs::path &target, const std::string &text)
{
    std::string pattern = target.native() + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // Close-on-exec: a tool the scans start meanwhile must not inherit the file.
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !complete || ::rename(name.data(), target.c_str()) != 0) {
        ::unlink(name.data());
        return false;
    }
    return true;
}

std::optional<std::int64_t> wholeBytes(const json &value)
{
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(n);
    }
    return std::nullopt;
}
} // namespace

void MapCache::store(const std::string &key, const std::vector<MapNode> &nodes)
{
    std::map<std::string, std::int64_t> table;
    for (const MapNode &node : nodes) {
        if (node.size)
            table.try_emplace(node.id(), *node.size);
    }
    sizes[key] = std::move(table);
}

std::string MapCache::encode() const
{
    // Members keep the order they are written in ("sizes", then "savedAt"); readers do not
    // depend on it. The tables' keys are sorted and unique, so members are appended as they
    // come: an ordered object's own insert looks through every member first, which made a
    // folder of a hundred thousand entries cost billions of comparisons.
    nlohmann::ordered_json sizesObject = nlohmann::ordered_json::object();
    auto &folders = sizesObject.get_ref<nlohmann::ordered_json::object_t &>();
    folders.reserve(sizes.size());
    for (const auto &[folder, table] : sizes) {
        if (!isValidUtf8(folder))
            continue;
        nlohmann::ordered_json entries = nlohmann::ordered_json::object();
        auto &members = entries.get_ref<nlohmann::ordered_json::object_t &>();
        members.reserve(table.size());
        for (const auto &[id, bytes] : table) {
            if (isValidUtf8(id))
                members.emplace_back(id, bytes);
        }
        folders.emplace_back(folder, std::move(entries));
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["sizes"] = std::move(sizesObject);
    root["savedAt"] = secondsSinceReference(savedAt);
    return root.dump();
}

std::optional<MapCache> MapCache::decode(const std::string &text)
{
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return std::nullopt;
    const auto sizesIt = root.find("sizes");
    const auto savedIt = root.find("savedAt");
    if (sizesIt == root.end() || savedIt == root.end() || !sizesIt->is_object() || !savedIt->is_number())
        return std::nullopt;

    const std::optional<Date> savedAt = dateFromReference(savedIt->get<double>());
    if (!savedAt)
        return std::nullopt;
    MapCache cache;
    cache.savedAt = *savedAt;
    for (const auto &[folder, table] : sizesIt->items()) {
        if (!table.is_object())
            return std::nullopt;
        auto &entries = cache.sizes[folder];
        for (const auto &[id, bytes] : table.items()) {
            const std::optional<std::int64_t> value = wholeBytes(bytes);
            if (!value)
                return std::nullopt;
            entries[id] = *value;
        }
    }
    return cache;
}

fs::path MapCache::file()
{
    fs::path caches;
    const char *xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/')
        caches = xdg;
    else
        caches = Home::path() / ".cache";
    const fs::path folder = caches / std::string(BundleInfo::identifier);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder / "space-map.json";
}

MapCache MapCache::load()
{
    try {
        if (const std::optional<std::string> text = StoredFile::read(file(), maximumFileBytes)) {
            if (std::optional<MapCache> cache = decode(*text))
                return std::move(*cache);
        }
    } catch (...) {
        // Anything that goes wrong while reading starts an empty cache.
    }
    return MapCache{};
}

void MapCache::save()
{
    savedAt = std::chrono::system_clock::now();
    try {
        writeAtomically(file(), encode());
    } catch (...) {
        // A cache that cannot be written stays in memory only.
    }
}
