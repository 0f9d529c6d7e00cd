#include "core/scan/VariableFolders.h"

#include "core/model/Preferences.h"
#include "core/scan/Rules.h"
#include "platform/Home.h"
#include "platform/PathText.h"
#include "platform/TemporaryFolder.h"
#include "platform/UserFolders.h"

#include <algorithm>
#include <array>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders that make a folder a project at their top beside the project scan's markers.
constexpr std::array<std::string_view, 3> versionControlFolders{".git", ".hg", ".svn"};

// Without "." and ".." steps and without a trailing "/".
fs::path withoutSteps(const fs::path &location)
{
    fs::path normal = location.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

// The location as written and with its links resolved (as far as it exists), each once.
std::vector<fs::path> bothForms(const fs::path &location)
{
    std::vector<fs::path> forms{withoutSteps(location)};
    std::error_code error;
    const fs::path resolved = withoutSteps(fs::weakly_canonical(forms.front(), error));
    if (!error && !resolved.empty() && resolved != forms.front())
        forms.push_back(resolved);
    return forms;
}

// True when `folder`, in either form, is or holds `place` in either form.
bool isOrHolds(const std::vector<fs::path> &folder, const fs::path &place)
{
    const std::vector<fs::path> placeForms = bothForms(place);
    return std::any_of(folder.begin(), folder.end(), [&placeForms](const fs::path &form) {
        return std::any_of(placeForms.begin(), placeForms.end(),
                           [&form](const fs::path &placeForm) { return Home::contains(form, placeForm); });
    });
}

// The names in a folder, opened without following a link; empty when it cannot be listed.
std::vector<std::string> namesOfFolder(const fs::path &folder)
{
    std::vector<std::string> names;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return names;
    DIR *dir = ::fdopendir(descriptor);
    if (!dir) {
        ::close(descriptor);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

// A project at its top: a version-control folder, or a marker file that the project scan knows
// its build output by (Rules::artifacts).
bool isProjectTop(const fs::path &folder)
{
    for (const std::string &name : namesOfFolder(folder)) {
        if (std::find(versionControlFolders.begin(), versionControlFolders.end(), name) != versionControlFolders.end())
            return true;
        for (const Rules::ArtifactRule &rule : Rules::artifacts()) {
            if (std::any_of(rule.markers.begin(), rule.markers.end(),
                            [&name](const std::string &marker) { return Rules::matchesMarker(marker, name); }))
                return true;
        }
    }
    return false;
}

bool holdsAProject(const fs::path &folder)
{
    for (const std::string &name : namesOfFolder(folder)) {
        const fs::path entry = folder / name;
        struct stat st {};
        if (::lstat(entry.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && isProjectTop(entry))
            return true;
    }
    return false;
}

} // namespace

std::optional<Scanner::VariableFolders::Doubt> Scanner::VariableFolders::doubt(const fs::path &folder)
{
    const std::vector<fs::path> forms = bothForms(folder);
    if (isOrHolds(forms, Home::path()) || isOrHolds(forms, Home::resolved()))
        return Doubt::home;
    for (const fs::path &personal : UserFolders::personal()) {
        if (isOrHolds(forms, personal))
            return Doubt::personalFolder;
    }
    for (const std::string &text : Preferences::stringList(Preferences::Key::projectRoots)) {
        // The project scan takes only absolute entries as roots.
        if (const fs::path root(text); root.is_absolute() && isOrHolds(forms, root))
            return Doubt::projectRoot;
    }
    // The way up is looked at with links resolved: that is where the folder's entries live. The
    // home folder itself is left to its own rule above (a home kept under version control for its
    // settings does not make every folder in it a project), and so is "/".
    const fs::path resolved = forms.back();
    if (isProjectTop(resolved))
        return Doubt::project;
    const fs::path resolvedHome = Home::resolved();
    for (fs::path up = resolved.parent_path(); up != up.root_path() && up != resolvedHome; up = up.parent_path()) {
        if (isProjectTop(up))
            return Doubt::insideProject;
    }
    if (holdsAProject(resolved))
        return Doubt::holdsProject;
    return std::nullopt;
}

std::optional<fs::path> Scanner::VariableFolders::temporary()
{
    std::optional<fs::path> folder = TemporaryFolder::perUser();
    if (folder && doubt(*folder))
        return std::nullopt;
    return folder;
}

fs::path Scanner::VariableFolders::cache()
{
    const fs::path fallback = Home::path() / ".cache";
    const fs::path named = UserFolders::cache();
    if (named == fallback || !doubt(named))
        return named;
    return fallback;
}

PlaceCounterparts::Bases Scanner::VariableFolders::bases()
{
    return PlaceCounterparts::Bases{cache(), UserFolders::config(), UserFolders::data()};
}
