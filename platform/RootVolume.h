#pragma once

#include <optional>
#include <string>

class SystemFiles;

// The volume mounted at "/", as the kernel's mount table and the udev links describe it.
struct RootVolume {
    std::string fileSystem;           // the mount table's type, such as "ext4" or "btrfs"
    std::optional<std::string> label; // the file-system label, when the volume has one
    std::optional<bool> isInternal;   // none when the device cannot be told

    // None when the mount table cannot be read or mounts nothing at "/".
    static std::optional<RootVolume> probe(const SystemFiles &files);
};
