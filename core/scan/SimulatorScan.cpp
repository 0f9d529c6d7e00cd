/*
 * Gathers cleanup items from the simulator tool's runtime and device listings, then from the
 * Android SDK, into one list and drops the small ones at the end. The tool is reached through a
 * passed-in runner, so live and recorded output take the same path.
 */
#include "core/scan/SimulatorScan.h"

#include "core/model/Preferences.h"
#include "core/scan/AndroidSdk.h"
#include "core/scan/Shell.h"
#include "core/scan/SimctlOutput.h"
#include "core/scan/Size.h"

namespace {
constexpr std::int64_t simulatorMinimumBytes = 1'000'000;
} // namespace

std::vector<CleanupItem> Scanner::scanSimulators()
{
    return scanSimulators([](const std::vector<std::string> &args) { return Shell::run(Simctl::tool, args); });
}

std::vector<CleanupItem> Scanner::scanSimulators(const SimctlRunner &simctl)
{
    std::vector<CleanupItem> items;
    try {
        const auto append = [&items](std::vector<CleanupItem> more) {
            items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        };
        // No output skips just this listing and the later sources still run, whereas an exception
        // skips everything after it.
        if (const auto runtimes = simctl({"simctl", "runtime", "list", "-j"})) {
            append(Simctl::runtimeItems(*runtimes, std::chrono::system_clock::now(),
                                        Preferences::integer(Preferences::Key::staleProjectDays)));
        }
        if (const auto devices = simctl({"simctl", "list", "devices", "-j"})) {
            if (auto findings = Simctl::deviceItems(*devices)) {
                // Moves the list alone; the byte count read next is untouched.
                append(std::move(findings->items));
                if (findings->unavailableBytes > 0)
                    items.push_back(Simctl::unavailableItem(findings->unavailableBytes));
            }
        }
        append(AndroidSdk::items(home()));
    } catch (...) {
        // A failure while finding things is silent: what was found so far still counts.
    }
    // Outside the try, so a partial list is filtered too; exactly 1,000,000 bytes is dropped.
    std::erase_if(items, [](const CleanupItem &item) { return item.size <= simulatorMinimumBytes; });
    return items;
}
