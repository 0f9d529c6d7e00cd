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
    if (error == HomeWay::notPlain())
        return CleanError::changed(location.native());
    return error ? error : std::make_error_code(std::errc::io_error);
}
