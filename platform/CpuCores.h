#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class SystemFiles;

// Physical processor cores split into performance and efficiency cores, the way the
// kernel describes them: Intel hybrid processors list their two kinds of cores under
// /sys/devices/cpu_core and /sys/devices/cpu_atom; ARM big.LITTLE designs give the small
// cores a lower cpu_capacity. A processor with one kind of core has no performance levels:
// both counts are 0, and nothing is shown for it.
struct CpuCores {
    std::int64_t performance = 0;
    std::int64_t efficiency = 0;

    static CpuCores count(const SystemFiles &files);

    bool operator==(const CpuCores &) const = default;
};

// A kernel CPU list such as "0-3,8,10-11"; a malformed list gives what was read before it.
std::vector<int> parseCpuList(std::string_view text);
