#include "core/scan/VariableFolders.h"

#include "core/model/Preferences.h"
#include "core/scan/FolderSurvey.h"
#include "core/scan/Rules.h"
#include "core/scan/SurveyRound.h"
#include "platform/Home.h"
#include "platform/TemporaryFolder.h"
#include "platform/UserFolders.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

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

// Which folder a path names on the disk, its links followed: another path of the same folder (a
// bind mount shows one folder at two places) has the same.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const Identity &) const = default;
};

std::optional<Identity> identityOf(const fs::path &location)
{
    struct stat st {};
    if (::stat(location.c_str(), &st) != 0)
        return std::nullopt;
    return Identity{st.st_dev, st.st_ino};
}

// A folder in the forms it is compared in.
struct Compared {
    std::vector<fs::path> forms;
    std::optional<Identity> identity;
};

// True when `folder` is or holds `place`: by their paths in either form, or because the folder is,
// by identity, the place itself or a folder on its way down from "/" (then it holds it under
// another path).
bool isOrHolds(const Compared &folder, const fs::path &place)
{
    const std::vector<fs::path> placeForms = bothForms(place);
    for (const fs::path &form : folder.forms) {
        for (const fs::path &placeForm : placeForms) {
            if (Home::contains(form, placeForm))
                return true;
        }
    }
    if (!folder.identity)
        return false;
    for (fs::path way = placeForms.back();; way = way.parent_path()) {
        if (identityOf(way) == folder.identity)
            return true;
        if (way == way.root_path() || !way.has_parent_path())
            return false;
    }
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

// A project at its top: one of its own entries is a project marker.
bool isProjectTop(const fs::path &folder)
{
    const std::vector<std::string> names = namesOfFolder(folder);
    return std::any_of(names.begin(), names.end(),
                       [](const std::string &name) { return Rules::isProjectMarker(name); });
}

// True when `folder` is the home folder by identity (under another path, such as a bind mount of
// the home, too).
bool isHome(const fs::path &folder, const std::optional<Identity> &home)
{
    return home && identityOf(folder) == home;
}

// True when the folder lies inside the home folder: as written, with its links resolved, or under
// another path to it (a folder up its way is the home by identity).
bool liesInHome(const fs::path &folder)
{
    const fs::path home = Home::path();
    const fs::path resolvedHome = Home::resolved();
    const std::optional<Identity> homeIdentity = identityOf(home);
    for (const fs::path &form : bothForms(folder)) {
        if (Home::contains(home, form) || Home::contains(resolvedHome, form))
            return true;
        for (fs::path up = form.parent_path(); up != up.root_path() && up.has_parent_path(); up = up.parent_path()) {
            if (isHome(up, homeIdentity))
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<Scanner::VariableFolders::Doubt> Scanner::VariableFolders::placeDoubt(const fs::path &folder)
{
    const Compared compared{bothForms(folder), identityOf(folder)};
    if (isOrHolds(compared, Home::path()) || isOrHolds(compared, Home::resolved()))
        return Doubt::home;
    for (const fs::path &personal : UserFolders::personal()) {
        if (isOrHolds(compared, personal))
            return Doubt::personalFolder;
    }
    for (const std::string &text : Preferences::stringList(Preferences::Key::projectRoots)) {
        // The project scan takes only absolute entries as roots.
        if (const fs::path root(text); root.is_absolute() && isOrHolds(compared, root))
            return Doubt::projectRoot;
    }
    // The way up is looked at with links resolved: that is where the folder's entries live. The
    // home folder itself, under any path, is left to its own rule above (a home kept under version
    // control for its settings does not make every folder in it a project), and so is "/".
    const fs::path resolved = compared.forms.back();
    if (isProjectTop(resolved))
        return Doubt::project;
    const fs::path resolvedHome = Home::resolved();
    const std::optional<Identity> homeIdentity = identityOf(resolvedHome);
    for (fs::path up = resolved.parent_path(); up != up.root_path() && up != resolvedHome && !isHome(up, homeIdentity);
         up = up.parent_path()) {
        if (isProjectTop(up))
            return Doubt::insideProject;
    }
    return std::nullopt;
}

std::optional<Scanner::VariableFolders::Doubt> Scanner::VariableFolders::doubt(const fs::path &folder)
{
    if (const std::optional<Doubt> placed = placeDoubt(folder))
        return placed;
    // Walked only when where it lies leaves no doubt.
    if (FolderSurvey::of(folder).raisesDoubt())
        return Doubt::holdsProject;
    return std::nullopt;
}

std::optional<fs::path> Scanner::VariableFolders::placedTemporary()
{
    std::optional<fs::path> folder = TemporaryFolder::perUser();
    if (folder && placeDoubt(*folder))
        return std::nullopt;
    return folder;
}

std::optional<Scanner::TakenFolder> Scanner::VariableFolders::temporary()
{
    const std::optional<fs::path> folder = placedTemporary();
    if (!folder)
        return std::nullopt;
    std::shared_ptr<const FolderSurvey> contents = SurveyRound::survey(*folder);
    if (contents->raisesDoubt())
        return std::nullopt;
    return TakenFolder(*folder, std::move(contents), liesInHome(*folder));
}

Scanner::TakenFolder Scanner::VariableFolders::cache()
{
    const fs::path fallback = Home::path() / ".cache";
    const fs::path named = UserFolders::cache();
    if (named == fallback || placeDoubt(named))
        return TakenFolder(fallback);
    std::shared_ptr<const FolderSurvey> contents = SurveyRound::survey(named);
    if (contents->raisesDoubt())
        return TakenFolder(fallback);
    // Below the home folder, as UserFolders admits the variable's folders only there.
    return TakenFolder(named, std::move(contents), true);
}

std::vector<fs::path> Scanner::VariableFolders::possibleCaches()
{
    const fs::path fallback = Home::path() / ".cache";
    const fs::path named = UserFolders::cache();
    if (named == fallback || placeDoubt(named))
        return {fallback};
    return {named, fallback};
}

PlaceCounterparts::Bases Scanner::VariableFolders::bases(const fs::path &caches)
{
    return PlaceCounterparts::Bases{caches, UserFolders::config(), UserFolders::data()};
}

Scanner::VariableFolders::Taken Scanner::VariableFolders::takenBy(std::string_view itemId)
{
    // The ids System Junk's and the developer caches' scans give their items.
    if (itemId == "sys:temp")
        return Taken::temporaryEntries;
    if (itemId.starts_with("appcache:"))
        return Taken::cacheEntries;
    if (itemId.starts_with("cache:") || itemId == "sys:quicklook")
        return Taken::cachePlaces;
    return Taken::nothing;
}
