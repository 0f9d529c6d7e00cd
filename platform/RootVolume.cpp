#include "platform/RootVolume.h"

#include "platform/SystemFiles.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The mount table writes blanks, tabs, line breaks and backslashes as "\" and three octal digits.
std::string unescapeOctal(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && text.size() - i >= 4) {
            const std::string_view digits = text.substr(i + 1, 3);
            bool octal = true;
            for (char c : digits)
                octal = octal && c >= '0' && c <= '7';
            if (octal) {
                out += static_cast<char>(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) | (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// udev writes unsafe characters of a label as "\x" and two hexadecimal digits.
std::string unescapeHex(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && text.size() - i >= 4 && text[i + 1] == 'x' &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16));
            i += 3;
            continue;
        }
        out += text[i];
    }
    return out;
}

struct Mount {
    std::string source;
    std::string fileSystem;
};

// The last line that mounts something at "/" (a later mount hides an earlier one).
std::optional<Mount> rootMount(std::string_view table)
{
    std::optional<Mount> found;
    while (!table.empty()) {
        const auto end = table.find('\n');
        std::string_view line = table.substr(0, end);
        table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
        std::vector<std::string_view> fields;
        while (!line.empty() && fields.size() < 3) {
            const auto start = line.find_first_not_of(" \t");
            if (start == std::string_view::npos)
                break;
            line.remove_prefix(start);
            const auto stop = line.find_first_of(" \t");
            fields.push_back(line.substr(0, stop));
            line = stop == std::string_view::npos ? std::string_view() : line.substr(stop);
        }
        if (fields.size() == 3 && unescapeOctal(fields[1]) == "/")
            found = Mount{unescapeOctal(fields[0]), std::string(fields[2])};
    }
    return found;
}

std::optional<std::string> labelOf(const SystemFiles &files, const fs::path &device)
{
    const fs::path labels = "/dev/disk/by-label";
    for (const std::string &name : files.entries(labels)) {
        if (files.resolve(labels / name) == device)
            return unescapeHex(name);
    }
    return std::nullopt;
}

// Whether the block device is built in: not removable and not attached over USB. A
// device-mapper volume (encryption, LVM) is judged by the first device it lies on.
std::optional<bool> internalFlag(const SystemFiles &files, const std::string &name, int depth = 0)
{
    if (name.empty() || depth > 4)
        return std::nullopt;
    const auto device = files.resolve(fs::path("/sys/class/block") / name);
    if (!device || !files.exists(*device))
        return std::nullopt;
    const std::vector<std::string> under = files.entries(*device / "slaves");
    if (!under.empty())
        return internalFlag(files, under.front(), depth + 1);
    if (device->native().find("/usb") != std::string::npos)
        return false;
    // A partition's removable flag lives on the disk that holds it, its parent folder.
    const fs::path disk = files.exists(*device / "partition") ? device->parent_path() : *device;
    if (const auto removable = files.value(disk / "removable"))
        return *removable != "1";
    return std::nullopt;
}
} // namespace

std::optional<RootVolume> RootVolume::probe(const SystemFiles &files)
{
    auto table = files.read("/proc/self/mounts");
    if (!table)
        table = files.read("/proc/mounts");
    if (!table)
        return std::nullopt;
    const auto mount = rootMount(*table);
    if (!mount)
        return std::nullopt;
    RootVolume volume;
    volume.fileSystem = mount->fileSystem;
    // Only a device node has a label and a place on a bus; "overlay", "tmpfs" and the
    // like do not.
    if (mount->source.rfind("/dev/", 0) == 0) {
        if (const auto device = files.resolve(mount->source)) {
            volume.label = labelOf(files, *device);
            volume.isInternal = internalFlag(files, device->filename().native());
        }
    }
    return volume;
}
