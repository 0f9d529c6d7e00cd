#include "core/scan/AppScan.h"

#include "core/scan/Size.h"
#include "platform/HomeWay.h"
#include "platform/PlainName.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace fs = std::filesystem;

namespace {

enum class Part { identifier, name };

struct Pattern {
    const char *folder; // inside ~/Library
    Part part;
    const char *suffix;
};

constexpr std::array<Pattern, 13> patterns{{
    {"Application Support", Part::identifier, ""},
    {"Application Support", Part::name, ""},
    {"Caches", Part::identifier, ""},
    {"Caches", Part::name, ""},
    {"Containers", Part::identifier, ""},
    {"Preferences", Part::identifier, ".plist"},
    {"Saved Application State", Part::identifier, ".savedState"},
    {"HTTPStorages", Part::identifier, ""},
    {"HTTPStorages", Part::identifier, ".binarycookies"},
    {"WebKit", Part::identifier, ""},
    {"Logs", Part::name, ""},
    {"Logs", Part::identifier, ""},
    {"Cookies", Part::identifier, ".binarycookies"},
}};

// Folders shared by several products of one maker; never one application's leftover.
constexpr std::array<std::string_view, 5> vendorFolders{"Google", "Microsoft", "Adobe", "JetBrains", "Apple"};

bool isVendorFolder(const fs::path &location)
{
    const std::string name = location.filename().native();
    return std::find(vendorFolders.begin(), vendorFolders.end(), name) != vendorFolders.end();
}

} // namespace

std::vector<fs::path> Scanner::leftoverURLs(std::string_view bundleID, std::string_view name)
{
    const fs::path library = Scanner::home() / "Library";
    const bool identifierUsable = PlainName::isPlain(bundleID);
    const bool nameUsable = PlainName::isPlain(name);

    std::vector<fs::path> candidates;
    for (const Pattern &pattern : patterns) {
        const bool usable = pattern.part == Part::identifier ? identifierUsable : nameUsable;
        if (!usable)
            continue;
        const std::string entry = std::string(pattern.part == Part::identifier ? bundleID : name) + pattern.suffix;
        // A plain name plus a fixed suffix is still one path component, so the candidate lies
        // directly inside the pattern's folder; checked again so no future pattern breaks that.
        if (!PlainName::isPlain(entry))
            continue;
        candidates.push_back(library / pattern.folder / entry);
    }
    if (identifierUsable) {
        const fs::path groups = library / "Group Containers";
        const std::string ending = "." + std::string(bundleID);
        std::vector<fs::path> found;
        std::error_code error;
        fs::directory_iterator it(groups, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            if (it->path().filename().native().ends_with(ending))
                found.push_back(it->path());
        }
        std::sort(found.begin(), found.end());
        candidates.insert(candidates.end(), found.begin(), found.end());
    }

    std::vector<fs::path> leftovers;
    for (const fs::path &candidate : candidates) {
        std::error_code error;
        // A link, a mount point or a folder with something mounted inside fails every clean.
        if (!fs::exists(candidate, error) || isVendorFolder(candidate) || !HomeWay::isPlain(candidate))
            continue;
        // When the name equals the identifier two patterns name one place: list it once, so
        // it is neither counted twice nor removed twice.
        if (std::find(leftovers.begin(), leftovers.end(), candidate) != leftovers.end())
            continue;
        leftovers.push_back(candidate);
    }
    return leftovers;
}
