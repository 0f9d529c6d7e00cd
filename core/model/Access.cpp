#include "core/model/Access.h"

#include "platform/Home.h"
#include "platform/TrashLocation.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const std::vector<Access::WatchedFolder> &Access::watched()
{
    using P = FolderAccess::Permission;
    using C = Category;
    static const std::vector<WatchedFolder> table{
        {"Desktop", "Desktop", P::filesAndFolders, {C::projects, C::largeFiles, C::duplicates}},
        {"Documents", "Documents", P::filesAndFolders, {C::projects, C::largeFiles, C::duplicates}},
        {"Downloads", "Downloads", P::filesAndFolders, {C::projects, C::largeFiles, C::duplicates}},
        {"Library/Mobile Documents", "iCloud Drive", P::filesAndFolders, {C::icloud}},
        {"Pictures", "Pictures", P::filesAndFolders, {C::duplicates}},
        {"Movies", "Movies", P::filesAndFolders, {C::largeFiles, C::duplicates}},
        {"Music", "Music", P::filesAndFolders, {C::largeFiles, C::duplicates}},
        {"", "Trash", P::fullDiskAccess, {C::systemJunk}},
        {"Library/Mail", "Mail", P::fullDiskAccess, {C::systemJunk}},
        {"Library/Safari", "Safari data", P::fullDiskAccess, {C::systemJunk}},
        {"Library/Application Support/MobileSync", "iPhone & iPad backups", P::fullDiskAccess, {C::systemJunk}},
    };
    return table;
}

std::filesystem::path Access::WatchedFolder::location() const
{
    // Without a Trash, an empty path: nothing lies there, so the row is never checked.
    if (relativePath.empty())
        return TrashLocation::folder().value_or(std::filesystem::path());
    return Home::path() / relativePath;
}

std::vector<FolderAccess> Access::check()
{
    std::vector<FolderAccess> result;
    for (const WatchedFolder &row : watched()) {
        const std::filesystem::path location = row.location();
        struct stat st {};
        if (::stat(location.c_str(), &st) != 0)
            continue;
        result.push_back({row.name, location, row.permission, isReadable(location), row.affects});
    }
    return result;
}

bool Access::isReadable(const std::filesystem::path &location)
{
    // Listing the folder, not testing its mode bits: only a listing that works counts.
    DIR *dir = ::opendir(location.c_str());
    if (!dir)
        return false;
    // The first read is enough: a refused listing fails there, and huge folders stay cheap.
    errno = 0;
    const bool ok = ::readdir(dir) != nullptr || errno == 0;
    ::closedir(dir);
    return ok;
}

std::string Access::settingsURL(FolderAccess::Permission permission)
{
    return std::string("x-apple.systempreferences:com.apple.preference.security?") +
           (permission == FolderAccess::Permission::fullDiskAccess ? "Privacy_AllFiles" : "Privacy_FilesAndFolders");
}

std::string Access::permissionExplanation(FolderAccess::Permission permission, Topic topic)
{
    const std::string setting =
        permission == FolderAccess::Permission::fullDiskAccess ? "Full Disk Access" : "Files and Folders";
    if (topic == Topic::permission)
        return "Linux has no " + setting +
               " setting: Sorvane reads every folder your user can read, and "
               "there is nothing to allow. When a folder's permissions keep your user out, Sorvane names it "
               "in Settings \u2192 Permissions; make it readable for your user (for example with chmod u+rx "
               "or by changing its owner), then scan again.";
    return "Sorvane cannot read this folder. Linux has no " + setting +
           " setting: the folder's permissions "
           "keep your user out. Make it readable for your user (for example with chmod u+rx or by changing "
           "its owner), then scan again.";
}
