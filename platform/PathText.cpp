/*
 * Lower-cases ASCII text and resolves paths through the file system.
 */
#include "platform/PathText.h"

#include <climits>
#include <cstdlib>

std::string asciiLowercase(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<std::filesystem::path> resolvedPath(const std::filesystem::path &location)
{
    char buffer[PATH_MAX];
    // realpath needs every component to exist, and its result fits a buffer of PATH_MAX bytes.
    if (!::realpath(location.c_str(), buffer))
        return std::nullopt;
    return std::filesystem::path(buffer);
}
