/*
 * Counts physical cores, split into performance and efficiency cores. The CPUs are listed first,
 * then divided by the kernel's hybrid CPU lists when both exist, otherwise by their relative
 * capacity. Each group is reduced to distinct cores last, so hyper-threads do not inflate the
 * counts. Where the kinds cannot be told apart, the default result is returned.
 */
#include "platform/CpuCores.h"

#include "platform/SystemFiles.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace {
// Refuse absurd ranges from a damaged file rather than allocate for them.
constexpr int maximumCpu = 65536;

// The whole text must be one number: "12" is accepted, while "12x" and an empty text give none.
std::optional<long> number(std::string_view text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<long> numberIn(const SystemFiles &files, const std::string &path)
{
    const auto text = files.value(path);
    return text ? number(*text) : std::nullopt;
}

std::string cpuFolder(int cpu)
{
    return "/sys/devices/system/cpu/cpu" + std::to_string(cpu);
}

std::vector<int> listedCpus(const SystemFiles &files)
{
    if (const auto online = files.value("/sys/devices/system/cpu/online")) {
        // A list that yields no CPU is treated like a missing one, and the folder names are used
        // instead.
        if (auto cpus = parseCpuList(*online); !cpus.empty())
            return cpus;
    }
    std::vector<int> cpus;
    for (const std::string &name : files.entries("/sys/devices/system/cpu")) {
        if (name.size() > 3 && name.compare(0, 3, "cpu") == 0) {
            // Neighbours such as "cpufreq" also begin with "cpu"; they drop out because the rest
            // of the name is not a number.
            if (const auto n = number(std::string_view(name).substr(3)); n && *n < maximumCpu)
                cpus.push_back(static_cast<int>(*n));
        }
    }
    return cpus;
}

// One key per physical core: hyper-threads of one core share it.
using CoreKey = std::tuple<long, long, long>;

CoreKey coreKey(const SystemFiles &files, int cpu)
{
    const std::string topology = cpuFolder(cpu) + "/topology/";
    const auto package = numberIn(files, topology + "physical_package_id");
    const auto core = numberIn(files, topology + "core_id");
    if (!package || !core)
        return {-1, -1, cpu}; // no topology: every CPU counts as its own core
    // Core ids can repeat in another package or die, so the key needs all three. Without a die_id,
    // the package counts as a single die.
    return {*package, numberIn(files, topology + "die_id").value_or(0), *core};
}

// The set merges equal keys: two CPUs that both give package 0, die 0, core 0 add one core.
std::int64_t physicalCores(const SystemFiles &files, const std::vector<int> &cpus)
{
    std::set<CoreKey> cores;
    for (int cpu : cpus)
        cores.insert(coreKey(files, cpu));
    return static_cast<std::int64_t>(cores.size());
}

// Binary search needs `sorted` in ascending order; on an unsorted list it could miss a CPU that is
// there.
bool contains(const std::vector<int> &sorted, int cpu)
{
    return std::binary_search(sorted.begin(), sorted.end(), cpu);
}
} // namespace

// Turns "0-3,8" into 0, 1, 2, 3, 8, in the order written and with duplicates kept. The first
// malformed part ends the reading, but the CPUs before it stay: "0-1,x,5" gives 0, 1.
std::vector<int> parseCpuList(std::string_view text)
{
    std::vector<int> cpus;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view range = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        while (!range.empty() && (range.back() == '\n' || range.back() == ' '))
            range.remove_suffix(1);
        const auto dash = range.find('-');
        const auto first = number(range.substr(0, dash));
        // A part without a dash is a range of one CPU.
        const auto last = dash == std::string_view::npos ? first : number(range.substr(dash + 1));
        // Tested before the range is expanded, so a damaged figure cannot fill the memory; 65535
        // is the highest CPU accepted.
        if (!first || !last || *first < 0 || *last < *first || *last >= maximumCpu)
            break;
        for (long cpu = *first; cpu <= *last; ++cpu)
            cpus.push_back(static_cast<int>(cpu));
    }
    return cpus;
}

CpuCores CpuCores::count(const SystemFiles &files)
{
    std::vector<int> cpus = listedCpus(files);
    if (cpus.empty())
        return {};
    // Folder names may come in any order. Duplicates must go too, because the number of CPUs is
    // compared below with a map that holds each CPU once.
    std::sort(cpus.begin(), cpus.end());
    cpus.erase(std::unique(cpus.begin(), cpus.end()), cpus.end());

    std::vector<int> performance;
    std::vector<int> efficiency;
    const auto bigCores = files.value("/sys/devices/cpu_core/cpus");
    const auto smallCores = files.value("/sys/devices/cpu_atom/cpus");
    // Both lists must exist, but the efficiency list alone decides: a CPU missing from it counts
    // as performance.
    if (bigCores && smallCores) {
        std::vector<int> atoms = parseCpuList(*smallCores);
        std::sort(atoms.begin(), atoms.end());
        for (int cpu : cpus)
            (contains(atoms, cpu) ? efficiency : performance).push_back(cpu);
    } else {
        std::map<int, long> capacity;
        for (int cpu : cpus) {
            if (const auto value = numberIn(files, cpuFolder(cpu) + "/cpu_capacity"))
                capacity[cpu] = *value;
        }
        long smallest = 0;
        bool mixed = false;
        // One CPU without a capacity makes the comparison incomplete, so `mixed` stays false and
        // no split is made.
        if (capacity.size() == cpus.size() && !capacity.empty()) {
            const auto [low, high] = std::minmax_element(capacity.begin(), capacity.end(),
                                                         [](auto &a, auto &b) { return a.second < b.second; });
            smallest = low->second;
            // Capacities of 446, 871 and 1024 are mixed: the CPUs at 446 become efficiency cores,
            // those at 871 and 1024 performance cores.
            mixed = low->second != high->second;
        }
        // One kind of core: the processor has no performance levels, and both counts stay 0.
        if (!mixed)
            return {};
        // The cores of the lowest capacity are the efficiency cores; every faster tier
        // counts as performance cores.
        for (int cpu : cpus)
            (mixed && capacity[cpu] == smallest ? efficiency : performance).push_back(cpu);
    }
    // The groups hold logical CPUs until here: 16 performance CPUs that share 8 cores in pairs
    // count as 8.
    return {physicalCores(files, performance), physicalCores(files, efficiency)};
}
