/*
 * Answers each question from text that the kernel, the firmware or the system configuration
 * provides, read through SystemFiles. Where there are several sources they are tried in order of
 * preference, and the first usable value is returned. The local helpers clean the raw text, split
 * it into fields and turn figures into numbers; a missing or malformed figure becomes none, which
 * sends the caller to its next source or ends in none.
 */
#include "platform/ComputerFacts.h"

#include "platform/OsRelease.h"
#include "platform/PathText.h"
#include "platform/SystemFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <string_view>
#include <type_traits>

namespace {
// Blanks trimmed and inner runs of blanks made one, as brand strings pad them.
std::string collapsedBlanks(std::string_view text)
{
    // A blank is added only after a non-blank character, which drops leading blanks and leaves at
    // most one at the end for the last step to remove: "  A \t B " gives "A B".
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (blank) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Texts that firmware writes when the maker filled in nothing.
bool isPlaceholder(const std::string &text)
{
    static constexpr std::array<std::string_view, 6> phrases{"to be filled",   "o.e.m.",        "system product name",
                                                             "default string", "not specified", "not applicable"};
    // A word must match the whole text, while a phrase may lie anywhere in it: "Unknown" is
    // refused, "Unknown Board 7" passes. Entries must be lower case, since they are compared with
    // lower-cased text. The empty word refuses a text that held only blanks.
    static constexpr std::array<std::string_view, 6> words{"",          "none",           "unknown",
                                                           "undefined", "system version", "0123456789"};
    const std::string lower = asciiLowercase(text);
    return std::find(words.begin(), words.end(), lower) != words.end() ||
           std::any_of(phrases.begin(), phrases.end(),
                       [&lower](std::string_view p) { return lower.find(p) != std::string::npos; });
}

// Blanks are collapsed before the check, so padding or doubled blanks cannot hide a placeholder.
std::optional<std::string> meaningful(std::optional<std::string> text)
{
    if (!text)
        return std::nullopt;
    std::string collapsed = collapsedBlanks(*text);
    if (isPlaceholder(collapsed))
        return std::nullopt;
    return collapsed;
}

// "Key : value" lines of /proc/cpuinfo and /proc/meminfo; the first occurrence wins.
std::map<std::string, std::string> colonFields(std::string_view text)
{
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The line is cut off before any `continue`, so the loop always advances; a last line
        // without a newline leaves the text empty.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Only the first colon splits the line, so a value may hold colons of its own.
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string key = collapsedBlanks(line.substr(0, colon));
        if (!key.empty())
            fields.emplace(std::move(key), collapsedBlanks(line.substr(colon + 1)));
    }
    return fields;
}

// Reads the number at the start of the text and ignores what follows, so "16384 kB" gives 16384.
// Leading blanks are not skipped, and they give none, as does a figure too large for the type.
// `base` applies to whole numbers only.
template <typename Number>
std::optional<Number> parsed(std::string_view text, int base = 10)
{
    Number value{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(text.data(), text.data() + text.size(), value);
    else
        result = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (result.ec != std::errc() || result.ptr == text.data())
        return std::nullopt;
    return value;
}

// A /proc/meminfo figure ("12345 kB") in bytes.
std::optional<std::int64_t> kilobytes(const std::map<std::string, std::string> &fields, const char *key)
{
    const auto it = fields.find(key);
    if (it == fields.end())
        return std::nullopt;
    const auto value = parsed<std::int64_t>(it->second);
    // The bound is checked before multiplying, because signed overflow is undefined.
    if (!value || *value < 0 || *value > INT64_MAX / 1024)
        return std::nullopt;
    return *value * 1024;
}
} // namespace

std::optional<std::string> ComputerFacts::computerName(const SystemFiles &files)
{
    if (const auto info = files.read("/etc/machine-info")) {
        const auto fields = OsRelease::parse(*info);
        if (const auto it = fields.find("PRETTY_HOSTNAME"); it != fields.end()) {
            // A name made only of blanks counts as unset and leads on to the host name.
            if (std::string name = collapsedBlanks(it->second); !name.empty())
                return name;
        }
    }
    for (const char *source : {"/proc/sys/kernel/hostname", "/etc/hostname"}) {
        if (auto name = files.value(source))
            return name;
    }
    if (!files.uname().nodeName.empty())
        return files.uname().nodeName;
    return std::nullopt;
}

std::optional<std::string> ComputerFacts::modelName(const SystemFiles &files)
{
    const std::string dmi = "/sys/class/dmi/id/";
    const auto product = meaningful(files.value(dmi + "product_name"));
    // Lenovo keeps its machine-type code in the product name and the model in the version.
    const auto vendor = files.value(dmi + "sys_vendor");
    if (vendor && asciiLowercase(*vendor) == "lenovo") {
        // A missing or placeholder version falls through to the product name read above.
        if (auto version = meaningful(files.value(dmi + "product_version")))
            return version;
    }
    if (product)
        return product;
    if (auto board = meaningful(files.value("/sys/firmware/devicetree/base/model")))
        return board;
    return std::nullopt;
}

std::optional<std::string> ComputerFacts::processorName(const SystemFiles &files)
{
    const auto text = files.read("/proc/cpuinfo");
    if (!text)
        return std::nullopt;
    const auto fields = colonFields(*text);
    // Kernels for different architectures label this line differently. An empty value moves on to
    // the next key.
    for (const char *key : {"model name", "Processor", "cpu model", "uarch"}) {
        if (const auto it = fields.find(key); it != fields.end() && !it->second.empty())
            return it->second;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ComputerFacts::installedMemory(const SystemFiles &files)
{
    const std::string memory = "/sys/devices/system/memory";
    if (const auto blockText = files.value(memory + "/block_size_bytes")) {
        // The size is written in hexadecimal without a prefix: "8000000" is 134,217,728 bytes, so
        // 128 blocks make 17,179,869,184 bytes, or 16 GiB.
        const auto blockSize = parsed<std::int64_t>(*blockText, 16);
        std::int64_t blocks = 0;
        for (const std::string &name : files.entries(memory)) {
            // Only "memory" followed by digits, such as "memory12", is a block; the folder holds
            // other entries too, block_size_bytes among them.
            if (name.size() > 6 && name.compare(0, 6, "memory") == 0 &&
                std::all_of(name.begin() + 6, name.end(), [](unsigned char c) { return std::isdigit(c); }))
                ++blocks;
        }
        // The division tests for overflow without causing it. An unusable size or no blocks leads
        // to /proc/meminfo instead.
        if (blockSize && *blockSize > 0 && blocks > 0 && blocks <= INT64_MAX / *blockSize)
            return blocks * *blockSize;
    }
    if (const auto text = files.read("/proc/meminfo"))
        return kilobytes(colonFields(*text), "MemTotal");
    return std::nullopt;
}

std::optional<double> ComputerFacts::uptime(const SystemFiles &files)
{
    const auto text = files.value("/proc/uptime");
    if (!text)
        return std::nullopt;
    // The line holds two figures, and the first is the time since boot. Without a blank, find()
    // gives npos and the whole text is parsed.
    const auto seconds = parsed<double>(std::string_view(*text).substr(0, text->find(' ')));
    if (!seconds || *seconds < 0)
        return std::nullopt;
    return seconds;
}

std::optional<ComputerFacts::Swap> ComputerFacts::swap(const SystemFiles &files)
{
    const auto text = files.read("/proc/meminfo");
    if (!text)
        return std::nullopt;
    const auto fields = colonFields(*text);
    const auto total = kilobytes(fields, "SwapTotal");
    const auto free = kilobytes(fields, "SwapFree");
    // Both figures are required. A computer without swap reports two zeros and so gets a Swap of
    // zeros, not none.
    if (!total || !free)
        return std::nullopt;
    // With 2,097,152 kB in total and 1,048,576 kB free, 1,073,741,824 bytes are in use. A free
    // figure above the total gives 0, not a negative amount.
    return Swap{std::max<std::int64_t>(*total - *free, 0), *total};
}

std::optional<std::string> ComputerFacts::operatingSystem(const SystemFiles &files)
{
    for (const char *source : {"/etc/os-release", "/usr/lib/os-release"}) {
        if (const auto text = files.read(source)) {
            // A file that can be read but yields no name does not end the search.
            if (auto name = OsRelease::displayName(OsRelease::parse(*text)))
                return name;
        }
    }
    if (!files.uname().release.empty())
        return "Linux " + files.uname().release;
    return std::nullopt;
}
