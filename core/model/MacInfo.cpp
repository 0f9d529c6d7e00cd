#include "core/model/MacInfo.h"

#include "core/model/DiskInfo.h"
#include "platform/ComputerFacts.h"
#include "platform/CpuCores.h"
#include "platform/RootVolume.h"
#include "platform/SystemFiles.h"

#include <climits>
#include <ctime>
#include <unistd.h>

namespace {
std::string hostName()
{
    char buffer[HOST_NAME_MAX + 1] = {};
    if (gethostname(buffer, sizeof buffer - 1) == 0 && buffer[0] != '\0')
        return buffer;
    return "This Computer";
}

std::int64_t physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<std::int64_t>(pages) * pageSize;
}

double systemUptime()
{
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
} // namespace

MacInfo::MacInfo()
    : computerName(hostName())
    , memory(physicalMemory())
    , uptime(systemUptime())
{
}

MacInfo MacInfo::load()
{
    return load(SystemFiles::live());
}

MacInfo MacInfo::load(const SystemFiles &files)
{
    MacInfo info;
    // Each reader is non-throwing; only running out of memory could end the probe early,
    // and then the fields found so far are kept.
    try {
        if (auto name = ComputerFacts::computerName(files))
            info.computerName = std::move(*name);
        if (auto model = ComputerFacts::modelName(files))
            info.modelName = std::move(*model);
        info.chip = ComputerFacts::processorName(files).value_or("");
        const CpuCores cores = CpuCores::count(files);
        info.performanceCores = cores.performance;
        info.efficiencyCores = cores.efficiency;
        if (const auto memory = ComputerFacts::installedMemory(files))
            info.memory = *memory;
        info.osVersion = ComputerFacts::operatingSystem(files).value_or("");
        if (const auto volume = RootVolume::probe(files)) {
            info.volumeName = volume->label.value_or("Disk");
            info.fileSystem = volume->fileSystem;
            info.isInternal = volume->isInternal.value_or(true);
        }
        if (const auto seconds = ComputerFacts::uptime(files))
            info.uptime = *seconds;
        if (const auto swap = ComputerFacts::swap(files)) {
            info.swapUsed = swap->used;
            info.swapTotal = swap->total;
        }
        info.purgeable = purgeableSpace(DiskInfo::current());
    } catch (...) {
    }
    return info;
}

std::string MacInfo::cores() const
{
    const std::int64_t total = performanceCores + efficiencyCores;
    if (total < 1)
        return {};
    return std::to_string(total) + "-core CPU (" + std::to_string(performanceCores) + "P + " +
           std::to_string(efficiencyCores) + "E)";
}

std::int64_t MacInfo::purgeableSpace(const DiskInfo &disk)
{
    const std::int64_t extra = disk.availableImportant - disk.available;
    return extra > 0 ? extra : 0;
}
