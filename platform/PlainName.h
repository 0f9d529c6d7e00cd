#pragma once

#include <string_view>

// Names read from outside (bundle names, identifiers, folder names) may be joined into a
// path that is later removed only when they are plain single names: not empty, not "." or
// "..", and holding neither "/" nor a NUL byte. Anything else could climb out of the folder
// it is joined to, or name that folder itself.
namespace PlainName {
inline bool isPlain(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}
} // namespace PlainName
