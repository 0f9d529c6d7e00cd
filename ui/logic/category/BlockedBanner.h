#pragma once

#include "core/model/FolderAccess.h"

#include <QString>
#include <optional>
#include <vector>

// The banner over a category whose scan could not read some watched folders.
namespace BlockedBanner {

// Rich text: "Not scanned: **<names joined by ", ">** — Sorvane doesn't have permission. Results
// here may be incomplete."
QString message(const std::vector<FolderAccess> &blocked);

// The permission "Allow…" explains: the first blocked folder's; none without blocked folders.
std::optional<FolderAccess::Permission> allowPermission(const std::vector<FolderAccess> &blocked);

} // namespace BlockedBanner
