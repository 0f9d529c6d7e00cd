#include "ui/logic/settings/FolderList.h"

#include "platform/Home.h"

#include <algorithm>

std::vector<std::string> withFolderAdded(std::vector<std::string> list, const std::string &folder)
{
    list.push_back(folder);
    return list;
}

std::vector<std::string> withFolderRemoved(std::vector<std::string> list, const std::string &folder)
{
    std::erase(list, folder);
    return list;
}

QString folderDisplayPath(const std::string &folder)
{
    return QString::fromStdString(Home::abbreviate(folder));
}

FolderNote projectFolderNote(Scanner::ProjectRootPlace place)
{
    switch (place) {
    case Scanner::ProjectRootPlace::home:
        return {};
    case Scanner::ProjectRootPlace::holdsHome:
        return {QStringLiteral("Holds your home folder: only what lies inside it is suggested."), false};
    case Scanner::ProjectRootPlace::outsideHome:
        return {QStringLiteral("Outside your home folder: nothing here is suggested."), true};
    case Scanner::ProjectRootPlace::otherFileSystem:
        return {QStringLiteral("On another file system: nothing here is suggested."), true};
    }
    return {};
}
