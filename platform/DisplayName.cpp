#include "platform/DisplayName.h"

std::string displayName(const std::filesystem::path &location)
{
    std::filesystem::path name = location.filename();
    if (name.empty())
        name = location.parent_path().filename(); // "Foo.app/" names the bundle too
    const std::string text = name.native();
    // Only a bundle hides its extension; a bare ".app" keeps its name.
    constexpr std::string_view extension = ".app";
    if (text.size() > extension.size() && text.ends_with(extension))
        return text.substr(0, text.size() - extension.size());
    return text;
}
