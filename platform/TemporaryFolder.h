#pragma once

#include <filesystem>
#include <optional>

// The per-user temporary folder: $TMPDIR, only when it is set to an absolute path of a folder
// (not a link) that the user owns and that no one else may enter (no group or other
// permissions). A shared folder such as /tmp is never the answer: there is then none. Nor is
// the home folder, a folder above it, or the session's runtime folder ($XDG_RUNTIME_DIR). The
// scans take entries from it only where it cannot be the user's own work either (a personal
// folder, a project...): see Scanner::VariableFolders.
namespace TemporaryFolder {
std::optional<std::filesystem::path> perUser();
} // namespace TemporaryFolder
