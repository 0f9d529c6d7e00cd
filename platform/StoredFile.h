#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Files Sorvane keeps for itself (the settings, the Space Map cache) and small files it reads
// from elsewhere (property lists). Whatever sits at such a path may have been replaced by a
// pipe, a device or a link to one, or grown huge: it is opened without blocking and read only
// when it is a regular file of at most `maximumBytes`.
namespace StoredFile {

enum class State {
    missing,  // nothing there: start from defaults and write a new file
    readable, // a regular file within the size limit
    unusable, // anything else: start from defaults and leave it alone
};

State check(const std::filesystem::path &location, std::size_t maximumBytes);

// The file's bytes, or none when it is not `readable` or a read fails.
std::optional<std::string> read(const std::filesystem::path &location, std::size_t maximumBytes);

} // namespace StoredFile
