#include "platform/TemporaryFolder.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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
    return std::filesystem::path(text);
}
