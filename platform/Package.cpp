/*
 * Recognises package folders by comparing the text after the last dot with a fixed list, ignoring
 * ASCII case. The name check stands alone; isPackage adds one lstat and asks about the name only
 * for a real folder.
 */
#include "platform/Package.h"

#include <array>
#include <strings.h>
#include <sys/stat.h>

namespace {
constexpr std::array<std::string_view, 44> packageExtensions{
    "app",          "appex",        "bundle",        "framework",    "plugin",
    "kext",         "xpc",          "prefpane",      "xcodeproj",    "xcworkspace",
    "xcarchive",    "playground",   "photoslibrary", "photolibrary", "migratedphotolibrary",
    "musiclibrary", "tvlibrary",    "aplibrary",     "fcpbundle",    "imovielibrary",
    "theater",      "sparsebundle", "dsym",          "rtfd",         "pages",
    "numbers",      "key",          "band",          "logicx",       "mdimporter",
    "qlgenerator",  "saver",        "wdgt",          "docset",       "scptd",
    "pkg",          "mpkg",         "component",     "vst",          "vst3",
    "xcassets",     "xcframework",  "swiftpm",       "lbaction",
};
} // namespace

bool Package::hasPackageExtension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    // Only the last dot counts: "a.b.app" gives "app", and "name." gives nothing to compare.
    const std::string_view extension = name.substr(dot + 1);
    if (extension.empty())
        return false;
    for (std::string_view known : packageExtensions) {
        // Equal lengths are required first; otherwise "app" would match the start of "appex". The
        // length also bounds the comparison, as a view need not end in a null.
        if (known.size() == extension.size() && strncasecmp(known.data(), extension.data(), known.size()) == 0)
            return true;
    }
    return false;
}

bool Package::isPackage(const std::filesystem::path &location)
{
    // lstat reports a link as itself, so a link to a package folder fails the folder test.
    struct stat st {};
    if (::lstat(location.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return hasPackageExtension(location.filename().native());
}
