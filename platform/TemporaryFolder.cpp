#include "platform/TemporaryFolder.h"

#include "platform/Home.h"
#include "platform/PathText.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string resolvedOrEmpty(const std::string &location)
{
    const auto resolved = resolvedPath(location);
    return resolved ? resolved->native() : std::string();
}

// Folders that hold far more than forgotten temporary files, whatever TMPDIR says: the home
// folder and the folders above it (everything of the user's would look "old"), and the
// session's runtime folder (the sockets of running services).
bool isReservedFolder(const std::string &resolved)
{
    const std::string home = Home::resolved().native();
    if (Home::contains(std::filesystem::path(resolved), std::filesystem::path(home)))
        return true;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
        return resolvedOrEmpty(runtime) == resolved;
    return false;
}

} // namespace

std::optional<std::filesystem::path> TemporaryFolder::perUser()
{
    const char *value = std::getenv("TMPDIR");
    if (!value || value[0] != '/')
        return std::nullopt;
    std::string text = value;
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    if (text == "/")
        return std::nullopt;
    struct stat st {};
    if (lstat(text.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    if (st.st_uid != geteuid())
        return std::nullopt;
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || (st.st_mode & S_IRWXU) != S_IRWXU)
        return std::nullopt;
    const std::string resolved = resolvedOrEmpty(text);
    if (resolved.empty() || isReservedFolder(resolved))
        return std::nullopt;
    return std::filesystem::path(text);
}
