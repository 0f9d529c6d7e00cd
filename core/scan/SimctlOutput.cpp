/*
 * Turns the JSON that simctl prints into cleanup items, each with the simctl arguments for its
 * removal or reset. Text goes through parsed() and a check of its shape before items are built, so
 * output of an unexpected form gives no partial result. Smaller gaps are handled per member:
 * bytesOf() falls back to 0 and stringOf() to null, and the caller then picks a default or skips
 * the entry. Unavailable devices get no items of their own; their sizes are summed in
 * DeviceFindings, and unavailableItem() makes one item from such a sum.
 */
#include "core/scan/SimctlOutput.h"

#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/Iso8601.h"
#include "platform/NaturalCompare.h"

#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {
constexpr const char *simulatorApp = "com.apple.iphonesimulator";
// The limit is exclusive: a device of exactly 200,000,000 bytes is not offered.
constexpr std::int64_t largeDeviceBytes = 200'000'000;

std::optional<json> parsed(std::string_view text)
{
    // With exceptions off, a syntax error gives a discarded value instead of a throw. Valid JSON
    // of another kind, such as a bare number, still passes, so callers check for an object
    // themselves.
    json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

// An integer member as a byte count; absent, not an integer, negative or too large gives 0.
std::int64_t bytesOf(const json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end())
        return 0;
    // The unsigned test must come first, because is_number_integer() is true for unsigned values
    // too and would send one above the signed limit past the range check. Negative numbers reach
    // the second test and become 0. A size written as 1.5e9 is a float and gives 0.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? 0
                   : static_cast<std::int64_t>(value);
    }
    if (it->is_number_integer())
        return std::max<std::int64_t>(it->get<std::int64_t>(), 0);
    return 0;
}

// The pointer leads into the parsed document, so it is valid only while that document lives and is
// unchanged.
const std::string *stringOf(const json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string *>() : nullptr;
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    // Needs both values to be non-negative, as bytesOf() ensures; the subtraction then cannot
    // overflow, and the sum stops at the maximum instead of wrapping.
    return b > std::numeric_limits<std::int64_t>::max() - a ? std::numeric_limits<std::int64_t>::max() : a + b;
}

// A device identifier becomes part of a shown path: only a plain single name will do.
bool isPlainName(const std::string &name)
{
    // A slash would let the name leave the devices folder: appending an absolute path with the
    // path operator replaces everything before it.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

CleanupItem simulatorItem()
{
    CleanupItem item;
    item.category = Category::simulators;
    return item;
}
} // namespace

std::string Simctl::platformName(std::string_view platformIdentifier)
{
    // The tests are case-sensitive substring searches. An identifier with none of these parts,
    // even an empty one, counts as iOS.
    if (platformIdentifier.find("watch") != std::string_view::npos)
        return "watchOS";
    if (platformIdentifier.find("appletv") != std::string_view::npos)
        return "tvOS";
    if (platformIdentifier.find("xr") != std::string_view::npos)
        return "visionOS";
    return "iOS";
}

// Takes "com.apple.CoreSimulator.SimRuntime.iOS-17-5" to "iOS 17.5": the text after the last
// marker is cut at its dashes, the first piece is the platform, and the others are joined by dots.
// A key without the marker is cut up whole.
std::string Simctl::runtimeDisplayName(std::string_view runtimeKey)
{
    constexpr std::string_view marker = "SimRuntime.";
    if (const auto at = runtimeKey.rfind(marker); at != std::string_view::npos)
        runtimeKey.remove_prefix(at + marker.size());
    std::vector<std::string_view> pieces;
    while (!runtimeKey.empty()) {
        const auto dash = runtimeKey.find('-');
        // Empty pieces are dropped, so doubled or trailing dashes add no stray dots.
        if (const auto piece = runtimeKey.substr(0, dash); !piece.empty())
            pieces.push_back(piece);
        runtimeKey = dash == std::string_view::npos ? std::string_view() : runtimeKey.substr(dash + 1);
    }
    if (pieces.empty())
        return {};
    std::string name(pieces.front());
    name += ' ';
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (i > 1)
            name += '.';
        name += pieces[i];
    }
    return name;
}

std::vector<CleanupItem> Simctl::runtimeItems(std::string_view text, Date now, std::int64_t staleDays)
{
    const auto list = parsed(text);
    if (!list || !list->is_object())
        return {};
    std::vector<const json *> deletable;
    for (const json &runtime : *list) {
        // One entry that is not an object voids the whole listing, rather than offering removals
        // from output that is only half understood.
        if (!runtime.is_object())
            return {};
        const auto flag = runtime.find("deletable");
        if (flag != runtime.end() && flag->is_boolean() && flag->get<bool>())
            deletable.push_back(&runtime);
    }

    // The newest version spans every platform; on equal versions the first one met stays.
    const std::string *newest = nullptr;
    for (const json *runtime : deletable) {
        const std::string *version = stringOf(*runtime, "version");
        if (version && (!newest || naturalCompare(*version, *newest) > 0))
            newest = version;
    }

    std::vector<CleanupItem> items;
    for (const json *runtime : deletable) {
        const std::string *identifier = stringOf(*runtime, "identifier");
        const std::string *version = stringOf(*runtime, "version");
        if (!identifier || !version)
            continue;
        const std::string *platformIdentifier = stringOf(*runtime, "platformIdentifier");
        const std::string platform = platformName(platformIdentifier ? *platformIdentifier : std::string());
        // Compares versions, not entries, so several runtimes can be the newest: with iOS 18.2,
        // tvOS 18.2 and watchOS 11.2, the first two are and watchOS is not.
        const bool isNewest = newest && *version == *newest;

        CleanupItem item = simulatorItem();
        item.id = "runtime:" + *identifier;
        item.title = platform + " " + *version + " Simulator runtime";
        item.path = "xcrun simctl runtime delete " + *identifier;
        item.explanation = isNewest ? "Your newest runtime. You likely need it for development."
                                    : "Only needed to test on " + platform + " " + *version +
                                          ". Re-download from Xcode \u2192 Settings \u2192 Components.";
        item.safety = Safety::caution;
        item.size = bytesOf(*runtime, "sizeBytes");
        item.action = CleanAction::command(tool, {"simctl", "runtime", "delete", *identifier});
        if (const std::string *lastUsed = stringOf(*runtime, "lastUsedAt"))
            item.lastUsed = parseIso8601(*lastUsed);
        // The newest version is never marked stale, however long unused, nor is a runtime without
        // a usable date. With staleDays at 30 the limit is 2,592,000 seconds, and an age of
        // exactly that is not yet stale.
        if (!isNewest && item.lastUsed) {
            // In fractional seconds, so that a moment past the limit counts; floating point, so
            // that a huge setting cannot overflow.
            const double age = std::chrono::duration<double>(now - *item.lastUsed).count();
            item.isStale = age > static_cast<double>(staleDays) * 86'400.0;
        }
        item.blockingApp = simulatorApp;
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<Simctl::DeviceFindings> Simctl::deviceItems(std::string_view text)
{
    const auto list = parsed(text);
    if (!list || !list->is_object())
        return std::nullopt;
    const auto devices = list->find("devices");
    if (devices == list->end() || !devices->is_object())
        return std::nullopt;
    // The whole shape is checked before the first item is made. Nothing at all is returned on a
    // mismatch, which the caller can tell from a good listing with no large devices.
    for (const json &group : *devices) {
        if (!group.is_array())
            return std::nullopt;
        for (const json &device : group) {
            if (!device.is_object())
                return std::nullopt;
        }
    }

    DeviceFindings findings;
    const std::filesystem::path deviceFolder = Scanner::home() / "Library/Developer/CoreSimulator/Devices";
    for (const auto &[runtimeKey, group] : devices->items()) {
        for (const json &device : group) {
            const std::string *udidText = stringOf(device, "udid");
            const std::string udid = udidText ? *udidText : std::string();
            const std::string *nameText = stringOf(device, "name");
            const std::string name = nameText ? *nameText : std::string("Simulator");
            const std::int64_t size = bytesOf(device, "dataPathSize");

            const auto available = device.find("isAvailable");
            // Must come before the size limit, so that small unavailable devices count towards the
            // sum too. A device without a boolean isAvailable is treated as available.
            if (available != device.end() && available->is_boolean() && !available->get<bool>()) {
                findings.unavailableBytes = saturatingAdd(findings.unavailableBytes, size);
                continue;
            }
            // Without its identifier a device can be neither erased nor shown.
            if (size <= largeDeviceBytes || !isPlainName(udid))
                continue;
            CleanupItem item = simulatorItem();
            item.id = "simdevice:" + udid;
            item.title = name + " (" + runtimeDisplayName(runtimeKey) + ") data";
            item.path = Home::abbreviate(deviceFolder / udid);
            item.explanation = "Apps and data installed in this simulator. Erasing resets it to a fresh device.";
            item.safety = Safety::caution;
            item.size = size;
            item.action = CleanAction::command(tool, {"simctl", "erase", udid});
            item.blockingApp = simulatorApp;
            findings.items.push_back(std::move(item));
        }
    }
    return findings;
}

// One item stands for all unavailable simulators because the command takes them together, without
// identifiers.
CleanupItem Simctl::unavailableItem(std::int64_t bytes)
{
    CleanupItem item = simulatorItem();
    item.id = "cmd:simctl-unavailable";
    item.title = "Unavailable simulators";
    item.path = "xcrun simctl delete unavailable";
    item.explanation = "Simulators for runtimes that are no longer installed. They can never boot again.";
    item.safety = Safety::safe;
    item.size = bytes;
    item.action = CleanAction::command(tool, {"simctl", "delete", "unavailable"});
    return item;
}
