/*
 * Turns the error codes of the platform layer into failures worded for the user. The variant for
 * unscanned locations picks out the cases it can name more exactly and hands the rest to the
 * general one.
 */
#include "app/clean/LocationFailure.h"

#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/TrashFolders.h"
#include "platform/TrashLocation.h"

#include <sys/stat.h>

Cleaner::CleanFailure Cleaner::locationFailure(const std::error_code &error, const std::filesystem::path &location)
{
    if (error == TrashFolders::misplaced())
        return CleanError::trashMisplaced(TrashLocation::named().value_or("").native());
    if (error == TrashFolders::unavailable())
        return CleanError::noTrash();
    if (error == TrashFolders::throughLink())
        return CleanError::trashThroughLink(TrashLocation::named().value_or("").native());
    if (HomeWay::breaksRule(error))
        return CleanError::changed(location.native());
    // A code of zero means success, so it becomes an I/O error to keep the failure from reading as
    // none.
    return error ? error : std::make_error_code(std::errc::io_error);
}

Cleaner::CleanFailure Cleaner::unscannedLocationFailure(const std::error_code &error,
                                                        const std::filesystem::path &location)
{
    if (error == HomeWay::mountPoint())
        return CleanError::mountPoint(location.native());
    if (error == HomeWay::holdsMount())
        return CleanError::holdsMount(location.native());
    if (error == HomeWay::notPlain()) {
        // The rule's other breaches: the location is a link, or lies on a disk mounted further up.
        struct stat entry {};
        struct stat home {};
        // lstat describes the link itself; stat would describe its target and the link test could
        // not succeed.
        if (::lstat(location.c_str(), &entry) == 0) {
            if (S_ISLNK(entry.st_mode))
                return CleanError::symbolicLink(location.native());
            // Differing device numbers mean the location lies on another file system than the home
            // folder. If neither test settles it, the general mapping below answers.
            if (::stat(Home::resolved().c_str(), &home) == 0 && entry.st_dev != home.st_dev)
                return CleanError::otherFileSystem(location.native());
        }
    }
    return locationFailure(error, location);
}
