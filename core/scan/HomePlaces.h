#pragma once

#include "platform/PlaceCounterparts.h"

#include <filesystem>
#include <string>
#include <vector>

// The places that paths below the home folder name on this system.
namespace Scanner {

// For each path below the home folder, in order: the path itself, then its Linux counterparts
// (PlaceCounterparts) below `bases` (as ClaimedPlaces read them once for a scan); every location once.
std::vector<std::filesystem::path> placesOf(const std::vector<std::string> &relativePaths,
                                            const PlaceCounterparts::Bases &bases);

// The `candidates` where something exists that a clean could take whole (HomeWay::isPlain): below
// the home folder, reached with no symbolic link on the way, the entry itself no link, on the
// home's file system and with nothing mounted below it. Anything else is never offered, since
// every clean of it would fail. In order; a file or folder that two of them name (a
// case-insensitive file system, a folder given twice) is kept under the first name only, so it
// counts once. With `wholeTrees` false a folder with something mounted below it is kept, for
// callers that look at its entries one by one (HomeWay::reaches).
std::vector<std::filesystem::path> existingPlaces(const std::vector<std::filesystem::path> &candidates,
                                                  bool wholeTrees = true);

// The places of one item, in order, without those that lie inside another of them (a cache
// variable pointed inside one of the rule's own folders): the place that holds one takes it whole,
// so its bytes are neither counted nor removed twice.
std::vector<std::filesystem::path> outermostPlaces(std::vector<std::filesystem::path> places);

} // namespace Scanner
