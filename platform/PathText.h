#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The ASCII letters of `text` in lower case; other bytes (UTF-8 included) unchanged, so the
// result does not depend on the process's locale.
std::string asciiLowercase(std::string_view text);

// `location` with every link and "." or ".." resolved; none when it cannot be resolved.
std::optional<std::filesystem::path> resolvedPath(const std::filesystem::path &location);
