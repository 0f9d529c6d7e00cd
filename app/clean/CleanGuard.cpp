#include "app/clean/CleanGuard.h"

#include "core/model/Preferences.h"
#include "core/scan/Rules.h"
#include "platform/Home.h"
#include "platform/PathText.h"
#include "platform/TemporaryFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The protected folders as listed, and again under the resolved home folder and with their
// own links resolved, so that neither a linked home nor a linked folder slips past the test.
std::set<std::string> protectedLocations()
{
    const std::string home = Home::path().native();
    const std::string resolvedHome = Home::resolved().native();
    std::set<std::string> result;
    for (const std::string &p : Rules::protectedPaths()) {
        result.insert(p);
        if (p.compare(0, home.size(), home) == 0)
            result.insert(resolvedHome + p.substr(home.size()));
        if (const auto resolved = resolvedPath(p))
            result.insert(resolved->native());
    }
    return result;
}

bool ownedByUser(const fs::path &location)
{
    struct stat st {};
    return ::lstat(location.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

bool admittedOutsideHome(const fs::path &resolved)
{
    // Bundles in /Applications that the user may remove alone.
    if (Cleaner::isApplicationsBundle(resolved))
        return ::access(resolved.parent_path().c_str(), W_OK) == 0;
    // The user's own entries directly in the private temporary folder.
    if (const auto temp = TemporaryFolder::perUser()) {
        const auto resolvedTemp = resolvedPath(*temp);
        return resolvedTemp && resolved.parent_path() == *resolvedTemp && ownedByUser(resolved);
    }
    return false;
}

} // namespace

fs::path Cleaner::standardised(const fs::path &location)
{
    std::error_code ignored;
    fs::path normal = fs::absolute(location, ignored).lexically_normal();
    if (normal.empty())
        normal = location.lexically_normal();
    if (!normal.has_filename() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

bool Cleaner::isApplicationsBundle(const fs::path &standardisedPath)
{
    std::vector<std::string> components;
    for (const fs::path &component : standardisedPath)
        components.push_back(component.native());
    if (components.size() != 3 && components.size() != 4)
        return false;
    if (components[0] != "/" || components[1] != "Applications")
        return false;
    const std::string &path = standardisedPath.native();
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".app") == 0;
}

bool Cleaner::insideExcludedFolder(const fs::path &location, const fs::path &resolved)
{
    const std::vector<std::string> excluded = Preferences::stringList(Preferences::Key::excludedPaths);
    if (excluded.empty())
        return false;
    const fs::path given = standardised(location);
    for (const std::string &entry : excluded) {
        if (entry.empty())
            continue;
        const fs::path folder = standardised(Home::expandTilde(entry));
        std::vector<fs::path> forms{folder};
        if (const auto real = resolvedPath(folder))
            forms.push_back(*real);
        for (const fs::path &form : forms) {
            if (Home::contains(form, given) || (!resolved.empty() && Home::contains(form, resolved)))
                return true;
        }
    }
    return false;
}

Cleaner::GuardVerdict Cleaner::guard(const fs::path &location)
{
    GuardVerdict verdict;
    // The existence test follows links: a link whose target is gone counts as missing.
    // Only a location that is really not there is skipped: one that cannot be looked at (a
    // folder on the way that may not be searched) is a failure, never a silent success.
    auto gone = [&verdict] {
        if (errno == ENOENT || errno == ENOTDIR) {
            verdict.kind = GuardVerdict::Kind::missing;
        } else {
            verdict.kind = GuardVerdict::Kind::refused;
            verdict.failure = CleanFailure(std::error_code(errno, std::generic_category()));
        }
        return verdict;
    };
    struct stat st {};
    if (::stat(location.c_str(), &st) != 0)
        return gone();
    const auto resolved = resolvedPath(standardised(location));
    if (!resolved)
        return gone();
    verdict.resolved = *resolved;

    if (insideExcludedFolder(location, *resolved)) {
        verdict.kind = GuardVerdict::Kind::excluded;
        return verdict;
    }

    const fs::path home = Home::resolved();
    // A home of "/" (no usable home folder) would hold every location on the disk: then
    // nothing counts as inside it.
    const bool insideHome = home != home.root_path() && *resolved != home && Home::contains(home, *resolved);
    if (!insideHome && !admittedOutsideHome(*resolved)) {
        verdict.kind = GuardVerdict::Kind::refused;
        verdict.failure = CleanError::outsideHome(resolved->native());
        return verdict;
    }
    if (protectedLocations().count(resolved->native())) {
        verdict.kind = GuardVerdict::Kind::refused;
        verdict.failure = CleanError::protectedPath(resolved->native());
        return verdict;
    }
    verdict.kind = GuardVerdict::Kind::allowed;
    return verdict;
}
