#pragma once

#include "core/model/Date.h"

#include <filesystem>
#include <optional>

namespace Scanner {

// The file's creation (birth) date; none when the file system does not record one or the
// file cannot be read. A link is read itself, never its target.
std::optional<Date> created(const std::filesystem::path &file);

} // namespace Scanner
