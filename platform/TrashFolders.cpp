#include "platform/TrashFolders.h"

#include "platform/Home.h"
#include "platform/OpenBeneath.h"
#include "platform/TrashLocation.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class TrashErrors : public std::error_category {
public:
    const char *name() const noexcept override { return "trash"; }
    std::string message(int condition) const override
    {
        if (condition == unavailableCode)
            return "XDG_DATA_HOME names no folder inside your home folder, so there is no Trash.";
        if (condition == throughLinkCode)
            return "The Trash is reached through a symbolic link, so there is no Trash.";
        return "The Trash is not a folder on your home folder's file system.";
    }

    static constexpr int misplacedCode = 1;
    static constexpr int unavailableCode = 2;
    static constexpr int throughLinkCode = 3;
};

const TrashErrors &trashErrors()
{
    static const TrashErrors category;
    return category;
}

// `trash` relative to the home folder, written either way (as $HOME gives it or resolved); none
// when it is not below the home folder or climbs out of it.
std::optional<fs::path> relativeToHome(const fs::path &trash)
{
    for (const fs::path &home : {Home::path(), Home::resolved()}) {
        if (home == home.root_path() || trash == home || !Home::contains(home, trash))
            continue;
        const fs::path relative = trash.lexically_relative(home);
        for (const fs::path &component : relative) {
            if (component == "..")
                return std::nullopt;
        }
        return relative;
    }
    return std::nullopt;
}

// One folder below `parent`, made first when asked. A link in its place means there is no Trash
// (it is used only where it is reached without one); a mount point or a file means the Trash
// would lie elsewhere.
FileDescriptor step(int parent, const fs::path &name, bool create, std::error_code &error)
{
    if (create && ::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) {
        error = lastSystemError();
        return FileDescriptor();
    }
    FileDescriptor next = OpenBeneath::folder(parent, name, error);
    if (error == std::errc::too_many_symbolic_link_levels)
        error = TrashFolders::throughLink();
    else if (error == std::errc::cross_device_link || error == std::errc::not_a_directory)
        error = TrashFolders::misplaced();
    return next;
}

} // namespace

std::error_code TrashFolders::misplaced()
{
    return {TrashErrors::misplacedCode, trashErrors()};
}

std::error_code TrashFolders::unavailable()
{
    return {TrashErrors::unavailableCode, trashErrors()};
}

std::error_code TrashFolders::throughLink()
{
    return {TrashErrors::throughLinkCode, trashErrors()};
}

std::optional<TrashFolders> TrashFolders::open(bool create, std::error_code &error)
{
    error.clear();
    // The Trash the variables name: a link on the way to it is found below, on what is opened.
    const auto trash = TrashLocation::named();
    if (!trash) {
        error = unavailable();
        return std::nullopt;
    }
    const auto relative = relativeToHome(trash->lexically_normal());
    if (!relative) {
        error = misplaced();
        return std::nullopt;
    }
    FileDescriptor current = OpenBeneath::root(Home::resolved(), error);
    if (error)
        return std::nullopt;
    for (const fs::path &component : *relative) {
        if (component.empty() || component == ".")
            continue;
        current = step(current.get(), component, create, error);
        if (error)
            return std::nullopt;
    }
    TrashFolders folders;
    folders.filesPath_ = *trash / "files";
    folders.files_ = step(current.get(), "files", create, error);
    if (error)
        return std::nullopt;
    folders.info_ = step(current.get(), "info", create, error);
    if (error)
        return std::nullopt;
    return folders;
}
