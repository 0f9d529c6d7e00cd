#pragma once

#include <filesystem>
#include <string_view>

// Whether a clean could take a location below the home folder whole. A clean reaches an item
// from the resolved home folder through descriptors (see OpenBeneath): never through a symbolic
// link, never into another file system; it acts on a link as a link, refuses a mount point and
// stops where another file system is mounted inside the tree. A scan offers only what passes
// here, so that what it offers is what a clean takes.
namespace HomeWay {

// True when an entry is at `location`, a path strictly below the home folder as Home::path() or
// Home::resolved() writes it, and: every folder on the way down from the resolved home folder is
// a real folder on the home's file system, the entry itself is neither a symbolic link nor a
// mount point (bind mounts included), and nothing is mounted below it. `mountInfo` is the text of
// /proc/self/mountinfo (MountPoint::currentMountInfo()), read once for many locations.
bool isPlain(const std::filesystem::path &location, std::string_view mountInfo);

// As above, reading the mount table for this one location.
bool isPlain(const std::filesystem::path &location);

// As isPlain, but a folder with something mounted below it passes: for a folder whose entries
// are looked at one by one (a caches folder), each of them then passing isPlain or not.
bool reaches(const std::filesystem::path &location, std::string_view mountInfo);

} // namespace HomeWay
