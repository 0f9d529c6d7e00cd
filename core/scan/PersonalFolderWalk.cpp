#include "core/scan/PersonalFolderWalk.h"

#include "core/scan/WalkRoot.h"
#include "platform/HomeWay.h"

std::optional<Scanner::PersonalFolderWalk> Scanner::PersonalFolderWalk::of(const std::filesystem::path &root,
                                                                           const ClaimedPlaces &claimed,
                                                                           const MountTable &mountInfo)
{
    const ClaimRank rank{Claimant::personalFolders};
    PersonalFolderWalk walk{walkRoot(root), {}};
    if (!HomeWay::reaches(walk.start, mountInfo) || claimed.isClaimed(walk.start, rank))
        return std::nullopt;
    for (const std::filesystem::path &place : claimed.below(walk.start, rank))
        walk.skippedPlaces.push_back(place.native());
    return walk;
}
