#include "core/scan/SystemJunkSteps.h"

#include "core/model/Preferences.h"
#include "core/scan/ClaimedPlaces.h"
#include "core/scan/HomePlaces.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "core/scan/VariableFolders.h"
#include "platform/BundleInfo.h"
#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"
#include "platform/OpenBeneath.h"
#include "platform/UserFolders.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A cache above this is an item of its own; smaller ones are pooled.
constexpr std::int64_t ownItemThreshold = 50'000'000;
// The pool is offered only above this.
constexpr std::int64_t poolThreshold = 5'000'000;

// The names in a caches folder, sorted, read from the folder opened down from the home folder
// without following a link or leaving the home's file system: a caches folder reached through a
// link (or a link swapped in on the way) could be anywhere, and what lies there is never
// offered. Empty when it cannot be opened or listed.
std::vector<std::string> namesInside(const fs::path &folder)
{
    const fs::path home = Home::path();
    if (folder == home || !Home::contains(home, folder))
        return {};
    std::error_code error;
    const FileDescriptor root = OpenBeneath::root(Home::resolved(), error);
    if (!root.valid())
        return {};
    const FileDescriptor opened = OpenBeneath::folder(root.get(), folder.lexically_relative(home), error);
    if (!opened.valid())
        return {};
    // The listing owns a copy of the descriptor and closes it with the listing.
    const int listed = ::fcntl(opened.get(), F_DUPFD_CLOEXEC, 0);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return {};
    }
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// The folders an application-cache entry must neither be nor hold: the protected folders, the
// home's own freedesktop folders (programs, libraries, the applications' settings, data and
// state) and the user folders, and the folders of "excludedPaths" (an entry inside an excluded
// folder is left out as well).
class Forbidden {
public:
    Forbidden()
    {
        const fs::path home = Home::path();
        for (const std::string &path : Rules::protectedPaths())
            protected_.emplace_back(path);
        for (const char *relative :
             {".local/bin", ".local/lib", ".local/share", ".local/state", ".config", "Public", "Templates", "Videos"})
            protected_.push_back(home / relative);
        protected_.push_back(UserFolders::config());
        protected_.push_back(UserFolders::data());
        for (const std::string &entry : Preferences::stringList(Preferences::Key::excludedPaths)) {
            if (entry.empty())
                continue;
            fs::path folder = fs::path(Home::expandTilde(entry)).lexically_normal();
            if (!folder.has_filename())
                folder = folder.parent_path();
            if (folder.is_absolute())
                excluded_.push_back(std::move(folder));
        }
    }

    bool isProtected(const fs::path &folder) const
    {
        return std::find(protected_.begin(), protected_.end(), folder) != protected_.end();
    }

    bool forbids(const fs::path &entry) const
    {
        for (const fs::path &folder : protected_) {
            if (Home::contains(entry, folder))
                return true;
        }
        for (const fs::path &folder : excluded_) {
            if (Home::contains(entry, folder) || Home::contains(folder, entry))
                return true;
        }
        return false;
    }

private:
    std::vector<fs::path> protected_;
    std::vector<fs::path> excluded_;
};

} // namespace

void Scanner::SystemJunk::addApplicationCaches(const ApplicationIndex &applications, std::vector<CleanupItem> &items)
{
    // ~/Library/Caches and $XDG_CACHE_HOME, each listed once. Something mounted inside one
    // leaves the folder listed: only the entries that are or hold a mount point are left out.
    // Whatever another item claims (a developer cache, the Trash, the folders the walks search...)
    // is theirs: the caches folders' entries come last.
    // The variable's caches folder is decided on (and walked) before anything of it is offered.
    const TakenFolder variables = VariableFolders::cache();
    const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::applicationCaches);
    const std::vector<fs::path> cacheFolders =
        existingPlaces(placesOf({"Library/Caches"}, VariableFolders::bases(variables.path())), false);
    const MountTable mountInfo = MountTable::current();
    // One caches folder may lie inside the other ($XDG_CACHE_HOME in ~/Library/Caches): the
    // entry that is or holds it is not a cache of its own.
    const auto holdsCacheFolder = [&cacheFolders](const fs::path &entry) {
        return std::any_of(cacheFolders.begin(), cacheFolders.end(),
                           [&entry](const fs::path &folder) { return Home::contains(entry, folder); });
    };
    const Forbidden forbidden;
    const std::string ownFolder(BundleInfo::identifier);

    std::vector<std::string> ids;
    for (const CleanupItem &item : items)
        ids.push_back(item.id);
    std::vector<fs::path> pool;
    // Measured one by one for their thresholds, added up as one tree: a file linked into two
    // small caches counts once in the pool.
    std::vector<MeasuredTree> poolTrees;
    std::string poolShown;
    // Each pooled folder as shown, and whether one came from a caches folder that the variable
    // moved: then the pool names them all for the user to review.
    std::vector<std::string> poolNamed;
    bool poolToReview = false;
    for (const fs::path &caches : cacheFolders) {
        if (forbidden.isProtected(caches))
            continue;
        // What comes from the variable's folder, unless it is the default ~/.cache, may be the
        // user's own and is for them to review.
        const bool fromVariable = caches == variables.path();
        const bool toReview = fromVariable && variables.movedIntoHome();
        bool pooledHere = false;
        for (const std::string &name : namesInside(caches)) {
            const fs::path folder = caches / name;
            // Sorvane's own cache (the Space Map's sizes) is not another application's.
            // A link, a mount point or a folder with something mounted inside fails every clean.
            if (name.starts_with('.') || name == ownFolder || forbidden.forbids(folder) || holdsCacheFolder(folder) ||
                !HomeWay::isPlain(folder, mountInfo) || claimed.yields(folder, {Claimant::applicationCaches}))
                continue;
            // An entry of the variable's folder that holds a folder its survey could not read may
            // hold the user's work unseen.
            if (fromVariable && !variables.sawAllOf(folder))
                continue;
            // The variable's folder was surveyed when it was taken: its entries are measured already.
            MeasuredTree tree = variables.measure(folder);
            const std::int64_t bytes = tree.bytes;
            if (bytes > ownItemThreshold) {
                const std::optional<AppInfo> owner = appInfo(name, applications);
                // The same name in both caches folders keeps both items apart.
                std::string id = "appcache:" + name;
                if (std::find(ids.begin(), ids.end(), id) != ids.end())
                    id = "appcache:" + folder.native();
                ids.push_back(id);
                CleanupItem item =
                    makeItem(std::move(id), (owner ? owner->name : name) + " cache", Home::abbreviate(folder),
                             "Cache files this app rebuilds as needed.", toReview ? Safety::review : Safety::safe,
                             bytes, CleanAction::remove({folder}));
                if (owner) {
                    item.blockingApp = owner->bundleID;
                    item.iconPath = owner->path;
                }
                items.push_back(std::move(item));
            } else if (bytes > 0) {
                pool.push_back(folder);
                poolTrees.push_back(std::move(tree));
                pooledHere = true;
                poolNamed.push_back(Home::abbreviate(folder));
                poolToReview = poolToReview || toReview;
            }
        }
        if (pooledHere)
            poolShown += (poolShown.empty() ? "" : ", ") + Home::abbreviate(caches);
    }
    const std::int64_t poolTotal = sizeTogether(poolTrees);
    if (poolTotal > poolThreshold) {
        const std::size_t count = pool.size();
        CleanupItem item =
            makeItem("appcache:other", "Other app caches", std::move(poolShown),
                     std::to_string(count) + " smaller app caches. Rebuilt as needed.",
                     poolToReview ? Safety::review : Safety::safe, poolTotal, CleanAction::remove(std::move(pool)));
        if (poolToReview)
            item.details = std::move(poolNamed);
        items.push_back(std::move(item));
    }
}
