#include "app/clean/CleanGuard.h"

#include "platform/Home.h"
#include "platform/PathText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Place = Cleaner::GuardVerdict::Place;

// The place a location written as `given` (standardised) lies in, where the way to it is opened
// from the place's root folder through descriptors, by the rule the scans apply (HomeWay): below
// the home folder, or directly in the private temporary folder. The root comes resolved, with
// the location's path below it as written.
struct WayPlace {
    Place place;
    fs::path root;
    fs::path relative;
};

std::optional<fs::path> strictlyBelow(const fs::path &root, const fs::path &given)
{
    // A root of "/" (no usable home folder) would hold every location on the disk: then nothing
    // counts as inside it.
    if (root == root.root_path() || given == root || !Home::contains(root, given))
        return std::nullopt;
    return given.lexically_relative(root);
}

std::optional<WayPlace> wayPlaceOf(const fs::path &given, const Cleaner::GuardFacts &facts)
{
    // The user's own entries directly in the private temporary folder, taken from $TMPDIR also
    // where that lies inside the home folder.
    if (facts.temporary) {
        for (const fs::path &form : {*facts.temporary, facts.resolvedTemporary}) {
            if (given.parent_path() == form && given.has_filename())
                return WayPlace{Place::temporary, facts.resolvedTemporary, given.filename()};
        }
    }
    for (const fs::path &form : {facts.home, facts.resolvedHome}) {
        if (auto relative = strictlyBelow(form, given))
            return WayPlace{Place::home, facts.resolvedHome, std::move(*relative)};
    }
    return std::nullopt;
}

// Whether `resolved` (a path without links) lies where a way place would have it: a location
// written elsewhere that leads there went through a link.
bool insideWayPlace(const fs::path &resolved, const Cleaner::GuardFacts &facts)
{
    if (strictlyBelow(facts.resolvedHome, resolved))
        return true;
    return facts.temporary && resolved.parent_path() == facts.resolvedTemporary;
}

// Application bundles in /Applications that the user may remove alone.
bool admittedApplication(const fs::path &resolved)
{
    return Cleaner::isApplicationsBundle(resolved) && ::access(resolved.parent_path().c_str(), W_OK) == 0;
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
    return insideExcludedFolder(location, resolved, GuardFacts::current());
}

bool Cleaner::insideExcludedFolder(const fs::path &location, const fs::path &resolved, const GuardFacts &facts)
{
    const fs::path given = standardised(location);
    for (const auto &[listed, forms] : facts.excludedFolders) {
        for (const fs::path &form : forms) {
            if (Home::contains(form, given) || (!resolved.empty() && Home::contains(form, resolved)))
                return true;
        }
    }
    return false;
}

std::optional<std::string> Cleaner::excludedFolderWithin(const fs::path &location, const fs::path &acted)
{
    return excludedFolderWithin(location, acted, GuardFacts::current());
}

std::optional<std::string> Cleaner::excludedFolderWithin(const fs::path &location, const fs::path &acted,
                                                         const GuardFacts &facts)
{
    const fs::path given = standardised(location);
    for (const auto &[listed, forms] : facts.excludedFolders) {
        for (const fs::path &form : forms) {
            for (const fs::path &holder : {given, acted}) {
                if (!holder.empty() && form != holder && Home::contains(holder, form))
                    return listed.native();
            }
        }
    }
    return std::nullopt;
}

Cleaner::GuardVerdict Cleaner::guard(const fs::path &location)
{
    return guard(location, GuardFacts::current());
}

Cleaner::GuardVerdict Cleaner::guard(const fs::path &location, const GuardFacts &facts)
{
    GuardVerdict verdict;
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
    auto refuse = [&verdict](CleanError error) {
        verdict.kind = GuardVerdict::Kind::refused;
        verdict.failure = std::move(error);
        return verdict;
    };
    const fs::path given = standardised(location);
    const auto way = wayPlaceOf(given, facts);
    // Where the location leads, for the exclusions and outside the places taken as written only:
    // a link is never followed to act. (Resolving each location's path costs a lookup per folder
    // on its way, worth saving for the many entries of a Trash.)
    if (!way || !facts.excludedFolders.empty()) {
        if (const auto resolved = resolvedPath(given))
            verdict.resolved = *resolved;
    }

    if (way) {
        // Below the home folder or in the private temporary folder the path is taken as written:
        // whether it is still there, and still what a scan offers, is found on the way down.
        verdict.place = way->place;
        verdict.root = way->root;
        verdict.acted = way->root / way->relative;
        if (insideExcludedFolder(location, verdict.resolved, facts) || insideExcludedFolder(verdict.acted, {}, facts)) {
            verdict.kind = GuardVerdict::Kind::excluded;
            return verdict;
        }
        for (const fs::path &p : {given, verdict.acted}) {
            if (facts.protectedLocations.count(p.native()))
                return refuse(CleanError::protectedPath(verdict.acted.native()));
        }
    } else {
        // Elsewhere only application bundles are admitted, found where their links lead.
        // The existence test follows links: a link whose target is gone counts as missing.
        struct stat st {};
        if (::stat(location.c_str(), &st) != 0 || verdict.resolved.empty())
            return gone();
        // The entry itself: where it lies with the folders on the way resolved, its own name as
        // given, so that a link is acted on as a link.
        verdict.acted = verdict.resolved;
        if (given != given.root_path()) {
            const auto folder = resolvedPath(given.parent_path());
            if (!folder)
                return gone();
            verdict.acted = *folder / given.filename();
        }
        if (insideExcludedFolder(location, verdict.resolved, facts) || insideExcludedFolder(verdict.acted, {}, facts)) {
            verdict.kind = GuardVerdict::Kind::excluded;
            return verdict;
        }
        // A path written elsewhere that leads into the home folder went through a link.
        if (insideWayPlace(verdict.resolved, facts) || insideWayPlace(verdict.acted, facts))
            return refuse(CleanError::changed(given.native()));
        // The target the location leads to and the entry acted on must both be admitted.
        if (!admittedApplication(verdict.resolved))
            return refuse(CleanError::outsideHome(verdict.resolved.native()));
        if (!admittedApplication(verdict.acted))
            return refuse(CleanError::outsideHome(verdict.acted.native()));
        for (const fs::path &p : {verdict.resolved, verdict.acted}) {
            if (facts.protectedLocations.count(p.native()))
                return refuse(CleanError::protectedPath(p.native()));
        }
        verdict.place = Place::applications;
        verdict.root = "/Applications";
    }
    // Removing a folder would remove an excluded folder inside it with it. (A link is acted on
    // as a link: what it points to is never touched, so only the entry itself counts.)
    if (const auto held = excludedFolderWithin(location, verdict.acted, facts))
        return refuse(CleanError::holdsExcluded(*held));
    verdict.kind = GuardVerdict::Kind::allowed;
    return verdict;
}

std::optional<Cleaner::CleanFailure> Cleaner::checkOpened(const GuardVerdict &verdict, const struct statx &entry)
{
    return checkOpened(verdict, entry, GuardFacts::current());
}

std::optional<Cleaner::CleanFailure> Cleaner::checkOpened(const GuardVerdict &verdict, const struct statx &entry,
                                                          const GuardFacts &facts)
{
    if (S_ISDIR(entry.stx_mode)) {
        const dev_t device = makedev(entry.stx_dev_major, entry.stx_dev_minor);
        for (const auto &[keptDevice, inode] : facts.keptFolders) {
            if (keptDevice == device && inode == entry.stx_ino)
                return CleanError::protectedPath(verdict.acted.native());
        }
    }
    if (verdict.place == GuardVerdict::Place::temporary && entry.stx_uid != ::geteuid())
        return CleanError::outsideHome(verdict.acted.native());
    return std::nullopt;
}
