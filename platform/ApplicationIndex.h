#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The installed applications: "*.app" bundles directly in the application folders and one
// folder below them, each known by the identifier in its "Contents/Info.plist". Built once
// per scan and read-only afterwards, so any number of tasks may look things up at once.
class ApplicationIndex {
public:
    // "/Applications", then the "Applications" folder of the home folder.
    static std::vector<std::filesystem::path> standardFolders();

    // The bundles in `folders`, in folder order and by name within each folder: every entry
    // whose name ends in ".app", and the ".app" entries of each other entry that is a folder
    // (not a link); nothing deeper. Folders that cannot be listed give nothing.
    static std::vector<std::filesystem::path> bundlesIn(const std::vector<std::filesystem::path> &folders);

    // A bundle's information dictionary file.
    static std::filesystem::path infoFile(const std::filesystem::path &bundle);

    explicit ApplicationIndex(const std::vector<std::filesystem::path> &folders = standardFolders());

    // The bundle whose identifier is `bundleID` (compared without regard to ASCII case, as
    // the desktop systems that invented bundles do); the first one found when several share
    // it. None when no installed application has it.
    std::optional<std::filesystem::path> find(std::string_view bundleID) const;

    std::size_t count() const { return byIdentifier_.size(); }

private:
    std::unordered_map<std::string, std::filesystem::path> byIdentifier_;
};
