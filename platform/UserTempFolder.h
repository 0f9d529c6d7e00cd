#pragma once

#include <filesystem>
#include <optional>

namespace UserTempFolder {
// The per-user temporary folder: `$TMPDIR` (links resolved) only when it is set, absolute,
// a folder owned by the user and private to the user (mode 0700). Otherwise none: the shared
// /tmp is never taken for it.
std::optional<std::filesystem::path> path();
} // namespace UserTempFolder
