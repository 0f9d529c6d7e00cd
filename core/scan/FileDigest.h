#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Scanner {

// Lower-case hexadecimal SHA-256 (64 characters) of the first `limit` bytes of the file, or of
// the whole file without a limit; a limit of 0 or less reads nothing. None when the file cannot
// be opened or a read fails. Reads go in chunks of at most 4 MiB, so memory stays bounded, and
// the file is opened without touching its access date where the system permits.
std::optional<std::string> hash(const std::filesystem::path &file, std::optional<std::int64_t> limit = std::nullopt);

} // namespace Scanner
