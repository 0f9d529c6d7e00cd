#include "platform/SystemFiles.h"

#include <algorithm>
#include <fstream>
#include <sys/utsname.h>

namespace fs = std::filesystem;

namespace {
// Larger than any file the probe reads (/proc/cpuinfo of a big machine included).
constexpr std::size_t maximumRead = 4 * 1024 * 1024;
constexpr int maximumLinks = 40;

std::string trimmedLine(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}
} // namespace

SystemFiles::SystemFiles(fs::path root, Uname uname)
    : root_(std::move(root))
    , uname_(std::move(uname))
{
}

SystemFiles SystemFiles::live()
{
    Uname names;
    struct utsname kernel {};
    if (::uname(&kernel) == 0)
        names = {kernel.nodename, kernel.release, kernel.machine};
    return SystemFiles("/", std::move(names));
}

fs::path SystemFiles::at(const fs::path &absolute) const
{
    return root_ / absolute.relative_path();
}

std::optional<std::string> SystemFiles::read(const fs::path &absolute) const
{
    std::ifstream in(at(absolute), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    char buffer[8192];
    while (text.size() < maximumRead) {
        in.read(buffer, sizeof buffer);
        if (in.gcount() <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        return std::nullopt;
    return text;
}

std::optional<std::string> SystemFiles::value(const fs::path &absolute) const
{
    const auto text = read(absolute);
    if (!text)
        return std::nullopt;
    std::string_view view(*text);
    view = view.substr(0, view.find_first_of(std::string_view("\0\n", 2)));
    std::string result = trimmedLine(view);
    if (result.empty())
        return std::nullopt;
    return result;
}

std::vector<std::string> SystemFiles::entries(const fs::path &absolute) const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(at(absolute), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

bool SystemFiles::exists(const fs::path &absolute) const
{
    std::error_code ec;
    return fs::exists(at(absolute), ec);
}

std::optional<fs::path> SystemFiles::resolve(const fs::path &absolute) const
{
    // Components still to walk, the next one last.
    std::vector<std::string> pending;
    const auto push = [&pending](const fs::path &path) {
        std::vector<std::string> parts;
        for (const fs::path &part : path.relative_path())
            parts.push_back(part.native());
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    };
    push(absolute);
    fs::path done = "/";
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            done = done.parent_path();
            continue;
        }
        const fs::path next = done / part;
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at(next), ec))) {
            done = next;
            continue;
        }
        if (++links > maximumLinks)
            return std::nullopt;
        const fs::path target = fs::read_symlink(at(next), ec);
        if (ec)
            return std::nullopt;
        if (target.is_absolute())
            done = "/";
        push(target);
    }
    return done;
}
