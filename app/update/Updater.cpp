/*
 * Keeps both update choices in Preferences alone, with no member copy and no signal when one
 * changes.
 */
#include "app/update/Updater.h"

#include "core/model/Preferences.h"
#include "platform/UpdaterKeys.h"

namespace {

bool storedChoice(const char *key, bool fallback)
{
    // The test is for a stored entry, not its value, so a stored false wins over a true fallback.
    return Preferences::object(key) ? Preferences::boolean(key) : fallback;
}

} // namespace

bool Updater::automaticallyChecksForUpdates() const
{
    return storedChoice(UpdaterKeys::automaticallyChecks, true);
}

void Updater::setAutomaticallyChecksForUpdates(bool on)
{
    Preferences::set(UpdaterKeys::automaticallyChecks, on);
}

bool Updater::automaticallyDownloadsUpdates() const
{
    // Stays off until a choice has been stored.
    return storedChoice(UpdaterKeys::automaticallyDownloads, false);
}

void Updater::setAutomaticallyDownloadsUpdates(bool on)
{
    Preferences::set(UpdaterKeys::automaticallyDownloads, on);
}
