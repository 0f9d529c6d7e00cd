#include "app/clean/LocationFailure.h"

#include "platform/HomeWay.h"
#include "platform/TrashFolders.h"
#include "platform/TrashLocation.h"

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
    return error ? error : std::make_error_code(std::errc::io_error);
}

Cleaner::CleanFailure Cleaner::unscannedLocationFailure(const std::error_code &error,
                                                        const std::filesystem::path &location)
{
    if (error == HomeWay::mountPoint())
        return CleanError::mountPoint(location.native());
    if (error == HomeWay::holdsMount())
        return CleanError::holdsMount(location.native());
    return locationFailure(error, location);
}
