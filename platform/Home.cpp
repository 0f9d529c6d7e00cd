/*
 * Finds the user's home folder and rewrites paths between their full and "~" forms. The rewriting
 * functions ask path() for the home on each call and then work on the text alone, so a location
 * need not exist. path() prefers the environment and falls back to the password database.
 */
#include "platform/Home.h"
#include "platform/PathText.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {
std::string withoutTrailingSlash(std::string text)
{
    // Stopping at one character keeps "/" whole, while "/home/a//" becomes "/home/a".
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string passwordDatabaseHome()
{
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system names no limit, so a fixed size is used then.
    std::vector<char> buffer(bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 16384);
    passwd entry{};
    passwd *result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    return "/";
}
} // namespace

std::filesystem::path Home::path()
{
    const char *env = std::getenv("HOME");
    if (env && env[0] == '/')
        return withoutTrailingSlash(env);
    return withoutTrailingSlash(passwordDatabaseHome());
}

std::filesystem::path Home::resolved()
{
    const std::filesystem::path home = path();
    return resolvedPath(home).value_or(home);
}

bool Home::contains(const std::filesystem::path &home, const std::filesystem::path &location)
{
    const std::string &h = home.native();
    const std::string &l = location.native();
    if (l == h)
        return true;
    // The general test below would look for a second slash right after the first and so refuse
    // "/etc".
    if (h == "/")
        return !l.empty() && l.front() == '/';
    // The slash after the prefix keeps "/home/anna" from counting as inside "/home/ann".
    return l.size() > h.size() && l.compare(0, h.size(), h) == 0 && l[h.size()] == '/';
}

std::string Home::abbreviate(const std::filesystem::path &location)
{
    const std::filesystem::path home = path();
    const std::string &l = location.native();
    if (home.native() == "/" || !contains(home, location))
        return l;
    std::string shown("~");
    // Copies from the end of the home on: "/home/a/x" gives "~/x", and the home itself just "~".
    shown.append(l, home.native().size());
    return shown;
}

std::string Home::abbreviateEverywhere(const std::filesystem::path &location)
{
    const std::string home = path().native();
    const std::string &text = location.native();
    if (home.empty() || home == "/")
        return text;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(home); at != std::string::npos; at = text.find(home, from)) {
        result.append(text, from, at - from).push_back('~');
        from = at + home.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::string Home::expandTilde(std::string_view text)
{
    if (text == "~")
        return path().native();
    // Only the "~" is cut, so its slash joins the two parts; "~name" is left as it is.
    if (text.size() >= 2 && text[0] == '~' && text[1] == '/')
        return path().native() + std::string(text.substr(1));
    return std::string(text);
}
