#pragma once

#include "core/model/FolderAccess.h"

#include <QString>
#include <vector>

namespace Overview {

// The buttons of the access banner, in the order they stand.
enum class AccessButton { allowFilesAndFolders, giveFullDiskAccess, checkAgain };

// "Sorvane can't see 1 folder — results are incomplete", or the plural with the count.
QString accessBannerTitle(std::size_t blockedCount);

// One settings button per kind of permission that is missing (Files & Folders first, whatever
// the folders' order), then "Check again", which is always there.
std::vector<AccessButton> accessButtons(const std::vector<FolderAccess> &blocked);

// The permission a chip names after the folder: "Full Disk Access" or "Files & Folders".
QString chipKindText(FolderAccess::Permission permission);

// The chip's tooltip: the folder's location with the home folder written as "~".
QString chipHelpText(const FolderAccess &folder);

} // namespace Overview
