/*
 * Turns a refusal into the sentence the user reads, picking the wording by kind and filling in the
 * texts stored when the error was made. `CleanFailure` passes it on, and the cleaner lists it
 * beside the item's title.
 */
#include "app/clean/CleanError.h"

std::string Cleaner::CleanError::description() const
{
    // Without a default label, compilers that check enum switches can warn about a kind that has
    // no sentence.
    switch (kind_) {
    case Kind::protected_:
        return payload_ + " is protected and was left alone.";
    case Kind::outsideHome:
        return payload_ + " is outside your home folder and was left alone.";
    case Kind::commandFailed:
        return payload_ + " failed.";
    case Kind::adminCancelled:
        return "Admin password was not given.";
    case Kind::adminNotQualified:
        return payload_ + " is not an application in the Applications folder, so the admin password cannot remove it.";
    // The payload is the excluded folder, not the location asked for: cleaning /home/u/a with
    // /home/u/a/b excluded names /home/u/a/b.
    case Kind::holdsExcluded:
        return payload_ + " is excluded from cleaning, so the folder that holds it was left alone.";
    case Kind::trashMisplaced:
        return "The Trash (" + payload_ +
               ") is not a folder on your home folder's file system, so nothing was moved to "
               "it.";
    case Kind::noTrash:
        return "There is no Trash: XDG_DATA_HOME does not name a folder inside your home folder, so nothing was "
               "moved.";
    case Kind::trashThroughLink:
        return "There is no Trash: " + payload_ + " is reached through a symbolic link, so nothing was moved.";
    case Kind::changed:
        return payload_ + " changed since the scan and was left alone.";
    case Kind::mountPoint:
        return payload_ + " is a mount point and was left alone.";
    case Kind::holdsMount:
        return payload_ + " holds a mount point and was left alone.";
    case Kind::symbolicLink:
        return payload_ + " is a symbolic link and was left alone.";
    case Kind::otherFileSystem:
        return payload_ + " lies on another file system and was left alone.";
    // Reads like "/home/u/a: Permission denied".
    case Kind::failedAt:
        return payload_ + ": " + detail_;
    // The payload is the old location and `detail_` the present one, so the user can find the
    // item.
    case Kind::leftInTrash:
        return payload_ +
               " changed since the scan: something was mounted inside it while it was moved to the Trash, "
               "and it could not be moved back. It is now " +
               detail_ + ".";
    }
    // Reached only by a value outside the enum, since each case returns.
    return {};
}
