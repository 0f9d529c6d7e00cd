#include "core/scan/SystemJunkSteps.h"

#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/PropertyList.h"

void Scanner::SystemJunk::addDeviceBackups(const ClaimedPlaces &claimed, std::vector<CleanupItem> &items)
{
    const std::filesystem::path backups = Scanner::home() / "Library/Application Support/MobileSync/Backup";
    for (const std::string &name : listing(backups)) {
        const std::filesystem::path backup = backups / name;
        if (claimed.yields(backup, deviceBackupsClaim))
            continue;
        std::string device = "Device";
        std::optional<Date> lastBackup;
        if (const std::optional<PropertyList> info = PropertyList::readFile(backup / "Info.plist")) {
            device = info->string("Device Name").value_or("Device");
            lastBackup = info->date("Last Backup Date");
        }
        CleanupItem item = makeItem(
            "backup:" + name, device + " backup", Home::abbreviate(backup),
            "Local backup of your device. Keep it unless the device is backed up to iCloud or you no longer have it.",
            Safety::review, Scanner::size(backup), CleanAction::trash({backup}));
        item.lastUsed = lastBackup;
        items.push_back(std::move(item));
    }
}
