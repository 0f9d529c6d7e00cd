#include "core/scan/SystemJunkSteps.h"

#include "core/scan/Size.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
bool isExecutableProgram(const std::filesystem::path &location)
{
    struct stat st {};
    return stat(location.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(location.c_str(), X_OK) == 0;
}
} // namespace

void Scanner::SystemJunk::addDocker(const std::vector<std::filesystem::path> &executables,
                                    std::vector<CleanupItem> &items)
{
    const std::filesystem::path image =
        Scanner::home() / "Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw";
    std::error_code error;
    if (!std::filesystem::exists(image, error))
        return;
    for (const std::filesystem::path &tool : executables) {
        if (!isExecutableProgram(tool))
            continue;
        CleanupItem item = makeItem(
            "cmd:docker-prune", "Docker images, containers & build cache", "docker system prune -af",
            "Removes stopped containers, unused images, networks and build cache. Docker must be running. Volumes are "
            "kept.",
            Safety::caution, Scanner::size(image), CleanAction::command(tool.native(), {"system", "prune", "-af"}));
        item.details = {"Size shown is the whole Docker disk image; the prune frees the unused part."};
        items.push_back(std::move(item));
        return;
    }
}
