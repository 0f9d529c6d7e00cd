#pragma once

#include "core/model/FolderAccess.h"
#include "core/model/Safety.h"
#include "ui/spacemap/Shimmer.h"

#include <QtGlobal>
#include <string>
#include <unordered_map>
#include <vector>

class LevelSnapshot;

// What the list's delegate reads besides the row itself, kept up to date by the page.
struct MapRowContext {
    const LevelSnapshot *level = nullptr;
    std::unordered_map<std::string, Safety> cleanable; // path -> safety of the item touching it
    std::vector<FolderAccess> blockedFolders;
    bool showSmall = false;
    // The shown level is listed and measured: its rows no longer come, go or move by themselves.
    bool levelSettled = false;
    qreal shimmerPhase = Shimmer::stillPhase;
};
