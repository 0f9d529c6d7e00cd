#include "platform/Trash.h"

#include "platform/FileDescriptor.h"
#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/PathText.h"
#include "platform/SafeRemove.h"
#include "platform/TrashFolders.h"
#include "platform/TrashLocation.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view infoSuffix = ".trashinfo";

std::string deletionDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The name tried at `attempt` (1 = the original name): "name", then "stem.2.ext", "stem.3.ext", ...
// Long names are shortened so that the name with ".trashinfo" still fits the file system's limit.
std::string candidateName(const fs::path &original, int attempt)
{
    std::string stem = original.stem().native();
    std::string extension = original.extension().native();
    std::string counter = attempt > 1 ? "." + std::to_string(attempt) : std::string();
    const std::size_t limit = NAME_MAX - infoSuffix.size();
    if (extension.size() > limit / 2) {
        stem = original.native();
        extension.clear();
    }
    const std::size_t room = limit - extension.size() - counter.size();
    if (stem.size() > room)
        stem.resize(room);
    return stem + counter + extension;
}

bool writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

class TrashMoveErrors : public std::error_category {
public:
    const char *name() const noexcept override { return "trash move"; }
    std::string message(int) const override
    {
        return "Something was mounted inside the item while it was moved to the Trash, and it could not be moved "
               "back: it is in the Trash.";
    }
};

// Moves without ever replacing an entry that is already there.
int renameWithoutReplacing(int fromFolder, const std::string &fromName, int toFolder, const std::string &name)
{
    if (::renameat2(fromFolder, fromName.c_str(), toFolder, name.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // File systems without RENAME_NOREPLACE: the reserved info name keeps others away.
    struct stat st {};
    if (::fstatat(toFolder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(fromFolder, fromName.c_str(), toFolder, name.c_str());
}

// A mount made inside the entry `name` of `folder` since `mounts` was read. The kernel flags the
// open mount table when any mount comes or goes; only then is the table read again and the
// entry's tree looked up in it, so a move with no mount change costs one poll.
std::error_code mountedInside(int folder, const std::string &name, MountTable &mounts)
{
    if (!mounts.changed())
        return {};
    mounts = MountTable::current();
    const std::error_code error = HomeWay::checkEntry(folder, name, mounts);
    return HomeWay::breaksRule(error) ? error : std::error_code();
}

} // namespace

std::string Trash::percentEncode(const std::string &path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~' ||
                           byte == '/';
        if (plain) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0xF];
        }
    }
    return encoded;
}

std::error_code Trash::notMovedBack()
{
    static const TrashMoveErrors category;
    return {1, category};
}

std::optional<fs::path> Trash::moveToTrash(const fs::path &location, std::error_code &error)
{
    error.clear();
    fs::path original = fs::absolute(location, error).lexically_normal();
    if (error)
        return std::nullopt;
    if (!original.has_filename())
        original = original.parent_path();
    const fs::path name = original.filename();
    if (name.empty() || name == "." || name == ".." || original == original.root_path()) {
        error = {EINVAL, std::generic_category()};
        return std::nullopt;
    }
    // Inside the home folder the item is reached as a clean reaches it (HomeWay): from the home
    // folder down, with no link on the way, so a folder swapped for a link cannot send somebody
    // else's files to the Trash. A link, a mount point or a folder with something mounted inside
    // is not moved either. A path written inside the home folder is taken as written; one that
    // leads into it through a link elsewhere is refused as well.
    std::optional<PlacedEntry> entry;
    // Read before anything is looked at, so that a mount made from here on is flagged.
    MountTable mounts = MountTable::current();
    const fs::path home = Home::resolved();
    const fs::path plainHome = Home::path();
    const bool hasHome = home != home.root_path() && plainHome != plainHome.root_path();
    const fs::path parent = original.parent_path();
    if (hasHome && (Home::contains(plainHome, parent) || Home::contains(home, parent))) {
        entry = HomeWay::open(plainHome, original, mounts, error);
    } else if (const auto folder = resolvedPath(parent); folder && hasHome && Home::contains(home, *folder)) {
        error = HomeWay::notPlain();
    } else {
        FileDescriptor opened(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (opened.valid())
            entry = PlacedEntry::inFolder(std::move(opened), name.native(), original, error);
        else
            error = lastSystemError();
    }
    if (!entry)
        return std::nullopt;
    std::optional<fs::path> stranded; // the error says it is in the Trash
    return moveToTrash(*entry, original, mounts, error, stranded);
}

std::optional<fs::path> Trash::moveToTrash(const PlacedEntry &entry, const fs::path &original, MountTable &mounts,
                                           std::error_code &error, std::optional<fs::path> &stranded,
                                           const MoveCheckpoints &checkpoints)
{
    error.clear();
    stranded.reset();
    // What is mounted there belongs to another place and is never moved.
    if (MountPoint::isMountPoint(entry.folder(), entry.name(), entry.seen(), mounts)) {
        error = {EBUSY, std::generic_category()};
        return std::nullopt;
    }
    const auto folders = TrashFolders::open(true, error);
    if (!folders)
        return std::nullopt;

    const std::string record =
        "[Trash Info]\nPath=" + percentEncode(original.native()) + "\nDeletionDate=" + deletionDate() + "\n";
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const std::string candidate = candidateName(entry.name(), attempt);
        const std::string infoName = candidate + std::string(infoSuffix);
        // Reserving the info file first claims the name against other programs that trash
        // at the same time, as the shared Trash's rules expect.
        const int fd =
            ::openat(folders->info(), infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            error = lastSystemError();
            return std::nullopt;
        }
        const bool written = writeAll(fd, record);
        ::close(fd);
        if (!written) {
            error = {EIO, std::generic_category()};
            ::unlinkat(folders->info(), infoName.c_str(), 0);
            return std::nullopt;
        }
        if (checkpoints.beforeMove && attempt == 1)
            checkpoints.beforeMove();
        // The way to the item, and the item itself, must still be the ones that were checked.
        // A link or a mount put on the way or in its place since breaks the rule it was reached
        // by; another entry at its name, or none, is not what was offered.
        if ((error = HomeWay::wayError(entry.stillInPlace()))) {
            ::unlinkat(folders->info(), infoName.c_str(), 0);
            return std::nullopt;
        }
        if (renameWithoutReplacing(entry.folder(), entry.name(), folders->files(), candidate) == 0) {
            if (checkpoints.afterMove)
                checkpoints.afterMove();
            // A file system mounted inside the item after its last check moved into the Trash with
            // it, where another program's Empty Trash would walk into it: it goes back.
            if (!(error = mountedInside(folders->files(), candidate, mounts)))
                return folders->filesPath() / candidate;
            if (renameWithoutReplacing(folders->files(), candidate, entry.folder(), entry.name()) == 0) {
                ::unlinkat(folders->info(), infoName.c_str(), 0);
                return std::nullopt;
            }
            // Its place is taken or gone: it stays in the Trash with its description, so that it can
            // still be put back from there, and the caller says where it lies.
            stranded = folders->filesPath() / candidate;
            error = notMovedBack();
            return std::nullopt;
        }
        const int moveError = errno;
        ::unlinkat(folders->info(), infoName.c_str(), 0);
        if (moveError == EEXIST || moveError == ENOTEMPTY)
            continue; // an entry without info file holds the name: try the next one
        error = {moveError, std::generic_category()};
        return std::nullopt;
    }
    error = {EEXIST, std::generic_category()};
    return std::nullopt;
}

std::optional<fs::path> Trash::infoFileFor(const fs::path &trashed)
{
    const auto trash = TrashLocation::folder();
    const fs::path normal = trashed.lexically_normal();
    if (!trash || normal.parent_path() != *trash / "files" || !normal.has_filename())
        return std::nullopt;
    return *trash / "info" / (normal.filename().native() + std::string(infoSuffix));
}

bool Trash::empty()
{
    std::error_code error;
    const auto folders = TrashFolders::open(false, error);
    if (!folders)
        return error == std::errc::no_such_file_or_directory; // no Trash yet: already empty
    // When an entry stays, the descriptions stay too, so that what is left can still be put
    // back where it came from.
    if (SafeRemove::removeContentsOf(folders->files()))
        return false;
    return !SafeRemove::removeContentsOf(folders->info());
}
