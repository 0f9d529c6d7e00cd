#pragma once

#include <optional>
#include <string>
#include <vector>

// Runs outside tools by their absolute path, never through a shell.
namespace Shell {

// The search path every tool runs with, whatever the program's own PATH is.
inline constexpr const char *searchPath = "/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin";

// Runs the executable at `tool` with `args` and waits for it to end. Gives everything it wrote
// to standard output (invalid UTF-8 replaced by U+FFFD, untrimmed) when it exits with status 0,
// and nothing when it cannot be started or ends any other way. Standard error is discarded.
// The tool sees the program's environment with PATH = searchPath and HOMEBREW_NO_AUTO_UPDATE=1.
std::optional<std::string> run(const std::string &tool, const std::vector<std::string> &args);

} // namespace Shell
