#pragma once

#include <string>

namespace Cleaner {

// Why the cleaner refused or could not finish an item, in the words shown to the user.
class CleanError {
public:
    enum class Kind {
        protected_,        // a folder that is never removed
        outsideHome,       // a location outside the home folder that no rule admits
        commandFailed,     // a tool could not start or failed
        adminCancelled,    // the administrator's authorisation was not given
        adminNotQualified, // an administrator location that the batch may not remove
        holdsExcluded,     // a location that holds a folder of "excludedPaths"
        trashMisplaced,    // the Trash is not a folder inside the home folder on its file system
        noTrash,           // $XDG_DATA_HOME names no folder of the home, so there is no Trash
        trashThroughLink,  // the Trash is reached through a link, so there is no Trash
        changed,           // the location is no longer what the scan offered (a link or a mount now)
        mountPoint,        // a location moved without a scan (the Space Map) that is a mount point
        holdsMount,        // a location moved without a scan that has something mounted inside it
        symbolicLink,      // a location moved without a scan that is a symbolic link
        otherFileSystem,   // a location moved without a scan that lies on another file system
        failedAt,          // one location of several failed with the system's error (`detail`)
        leftInTrash,       // moved to the Trash with a mount made inside it meanwhile, and not moved back (`detail`)
    };

    static CleanError protectedPath(std::string path) { return {Kind::protected_, std::move(path)}; }
    static CleanError outsideHome(std::string path) { return {Kind::outsideHome, std::move(path)}; }
    static CleanError commandFailed(std::string command) { return {Kind::commandFailed, std::move(command)}; }
    static CleanError adminCancelled() { return {Kind::adminCancelled, {}}; }
    static CleanError adminNotQualified(std::string path) { return {Kind::adminNotQualified, std::move(path)}; }
    static CleanError holdsExcluded(std::string folder) { return {Kind::holdsExcluded, std::move(folder)}; }
    static CleanError trashMisplaced(std::string trash) { return {Kind::trashMisplaced, std::move(trash)}; }
    static CleanError noTrash() { return {Kind::noTrash, {}}; }
    static CleanError trashThroughLink(std::string trash) { return {Kind::trashThroughLink, std::move(trash)}; }
    static CleanError changed(std::string path) { return {Kind::changed, std::move(path)}; }
    static CleanError mountPoint(std::string path) { return {Kind::mountPoint, std::move(path)}; }
    static CleanError holdsMount(std::string path) { return {Kind::holdsMount, std::move(path)}; }
    static CleanError symbolicLink(std::string path) { return {Kind::symbolicLink, std::move(path)}; }
    static CleanError otherFileSystem(std::string path) { return {Kind::otherFileSystem, std::move(path)}; }
    static CleanError failedAt(std::string path, std::string systemMessage)
    {
        return {Kind::failedAt, std::move(path), std::move(systemMessage)};
    }
    static CleanError leftInTrash(std::string path, std::string trashed)
    {
        return {Kind::leftInTrash, std::move(path), std::move(trashed)};
    }

    Kind kind() const { return kind_; }
    // The path or command the error names; empty for `adminCancelled` and `noTrash`.
    const std::string &payload() const { return payload_; }
    // The system's description of the error for `failedAt`, where the item lies for `leftInTrash`;
    // empty otherwise.
    const std::string &detail() const { return detail_; }
    std::string description() const;

    bool operator==(const CleanError &) const = default;

private:
    CleanError(Kind kind, std::string payload, std::string detail = {})
        : kind_(kind)
        , payload_(std::move(payload))
        , detail_(std::move(detail))
    {
    }

    Kind kind_;
    std::string payload_;
    std::string detail_;
};

} // namespace Cleaner
