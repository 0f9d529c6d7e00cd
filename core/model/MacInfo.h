#pragma once

#include <cstdint>
#include <string>

class SystemFiles;
struct DiskInfo;

// A snapshot of the computer's identity and of how its storage is used, for the overview
// and the Space Map. On Linux it comes from /proc, /sys, uname, /etc/os-release and
// statvfs; the fields that only a Mac's volume layout fills (snapshots and the APFS
// volume roles) have no Linux source and keep their defaults.
struct MacInfo {
    std::string computerName;           // the host's name, else "This Computer"
    std::string modelName = "Computer"; // the firmware's or the device tree's model name
    std::string chip;                   // processor brand string; may be empty
    std::int64_t performanceCores = 0;
    std::int64_t efficiencyCores = 0;
    std::int64_t memory = 0;         // installed physical memory, bytes
    std::string osVersion;           // the operating system's name and version
    std::string volumeName = "Disk"; // the root volume's file-system label, else "Disk"
    std::string fileSystem;          // the root volume's file-system type, such as "ext4"
    bool isInternal = true;
    double uptime = 0; // seconds since boot
    std::int64_t swapUsed = 0;
    std::int64_t swapTotal = 0;
    std::int64_t snapshots = 0;
    std::int64_t purgeable = 0;
    std::int64_t systemVolumeUsed = 0;
    std::int64_t prebootUsed = 0;
    std::int64_t updateUsed = 0;
    std::int64_t vmUsed = 0;
    std::int64_t dataVolumeUsed = 0;

    // The defaults, with the host name, the physical memory and the uptime read now.
    MacInfo();

    // Probes the running system. Blocks briefly while it reads; never fails: whatever
    // cannot be found keeps its default.
    static MacInfo load();
    // The same, reading the system's files below `files`' root (tests give a fake root).
    static MacInfo load(const SystemFiles &files);

    // "12-core CPU (8P + 4E)"; empty when there are no cores to show.
    std::string cores() const;

    // Space the volume offers for important use beyond its plain free space; never below 0.
    static std::int64_t purgeableSpace(const DiskInfo &disk);

    bool operator==(const MacInfo &) const = default;
};
