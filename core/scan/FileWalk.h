#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace Scanner {

// What a walk of personal folders passes over.
struct WalkRules {
    bool skipsHidden = false;                             // entries whose name begins with "."
    std::function<bool(std::string_view name)> skipsName; // entries passed over whole, files or folders
    std::function<bool(std::string_view name)> isPackage; // asked of folders only: shown as one file, never entered
};

// Calls `visit` with the path and the status of every regular file below `root`, depth first,
// each folder's entries in listing order. The root is followed when it is a link; nothing below
// it is: links are never entered and never reported. Only regular files are given a status
// call, and an entry that cannot be read, like a folder that cannot be opened, is passed over.
void walkRegularFiles(const std::filesystem::path &root, const WalkRules &rules,
                      const std::function<void(const std::string &path, const struct stat &status)> &visit);

} // namespace Scanner
