#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"
#include "core/scan/ProjectHit.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Scanner {

// The cleanup item of one hit, measured now. Always an item: the caller applies the size
// threshold. `staleDays` is the "staleProjectDays" setting as read once for the scan.
CleanupItem artifactItem(const ProjectHit &hit, std::int64_t staleDays, Date now);

// The newest modification date among the project folder's entries other than the artifact
// folder itself and ".DS_Store" (each entry's own date, links not followed); none when the
// folder cannot be listed or holds nothing else.
std::optional<Date> projectLastUsed(const std::filesystem::path &projectFolder, const std::string &artifactName);

// True when `lastUsed` lies more than `staleDays` whole days before `now` (strictly more).
bool isStaleProject(Date lastUsed, std::int64_t staleDays, Date now);

// The name shown for a project folder: its own name, or, when it bears a generic name such as
// "android" or "app", the first non-generic folder above it with the climbed names in brackets:
// ~/code/shop/android/app gives "shop (android/app)". The climb stops at the home folder.
std::string projectDisplayName(const std::filesystem::path &projectFolder);

} // namespace Scanner
