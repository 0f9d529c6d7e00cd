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
