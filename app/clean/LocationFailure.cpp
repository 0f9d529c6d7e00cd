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
    // A link or a mount point met on the way at the last moment is the same change as one found
    // when the way was first opened.
    if (error == HomeWay::notPlain() || error == std::errc::too_many_symbolic_link_levels ||
        error == std::errc::cross_device_link)
        return CleanError::changed(location.native());
    return error ? error : std::make_error_code(std::errc::io_error);
}
