#include "ui/logic/spacemap/Crumbs.h"

QString Crumbs::folderTitle(const std::filesystem::path &folder)
{
    const std::filesystem::path name = folder.filename();
    return QString::fromStdString(name.empty() ? folder.native() : name.native());
}

std::vector<Crumbs::Crumb> Crumbs::crumbs(const std::vector<std::filesystem::path> &path)
{
    std::vector<Crumb> result;
    result.push_back({QStringLiteral("Computer"), QStringLiteral("desktopcomputer"), path.empty(), 0});
    for (std::size_t i = 0; i < path.size(); ++i)
        result.push_back({folderTitle(path[i]), {}, i + 1 == path.size(), i + 1});
    return result;
}

std::vector<std::filesystem::path> Crumbs::cut(const std::vector<std::filesystem::path> &path, std::size_t keep)
{
    if (keep >= path.size())
        return path;
    return {path.begin(), path.begin() + static_cast<std::ptrdiff_t>(keep)};
}
