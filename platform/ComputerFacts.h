#pragma once

#include <cstdint>
#include <optional>
#include <string>

class SystemFiles;

// Linux answers for the identity and memory questions the computer probe asks. Each gives
// none when its sources say nothing usable, so that the caller keeps its own default.
namespace ComputerFacts {

// The user-visible name: /etc/machine-info's PRETTY_HOSTNAME, else the kernel's host name.
std::optional<std::string> computerName(const SystemFiles &files);

// The hardware model: the firmware's product name (/sys/class/dmi), passing over makers'
// placeholder texts, else the device tree's model line (ARM boards).
std::optional<std::string> modelName(const SystemFiles &files);

// The processor's brand string from /proc/cpuinfo, inner runs of blanks collapsed.
std::optional<std::string> processorName(const SystemFiles &files);

// Installed memory in bytes: the kernel's memory blocks times their size, which counts
// what the firmware keeps for itself too; else MemTotal of /proc/meminfo.
std::optional<std::int64_t> installedMemory(const SystemFiles &files);

// Seconds since boot (/proc/uptime).
std::optional<double> uptime(const SystemFiles &files);

struct Swap {
    std::int64_t used = 0;
    std::int64_t total = 0;
};
// Swap in use and allocated (/proc/meminfo).
std::optional<Swap> swap(const SystemFiles &files);

// The operating system's name and version (/etc/os-release, else /usr/lib/os-release),
// else "Linux" and the kernel release.
std::optional<std::string> operatingSystem(const SystemFiles &files);

} // namespace ComputerFacts
