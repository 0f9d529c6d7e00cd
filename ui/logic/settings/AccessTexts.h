#pragma once

#include "core/model/FolderAccess.h"

#include <QString>
#include <cstddef>

// The folder-access section's subtitle for the number of blocked folders (the same words
// for one folder as for several).
QString folderAccessSubtitle(std::size_t blockedCount);

// The line under a watched folder's name.
QString accessStatusLine(bool readable, FolderAccess::Permission permission);
