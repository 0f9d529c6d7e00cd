#pragma once

#include "app/update/OsVersion.h"
#include "app/update/UpdaterDelegate.h"

#include <vector>

// The parameters every feed request carries, in order: "os" (major.minor of the system),
// "src" ("pkg" when installed from our Debian package, else "tar" for the archive), and
// "new" = "1" only while no check has ever reached the feed and the install is not counted.
std::vector<FeedParameter> feedParameters(const OsVersion &os, bool installedFromPackage, bool checkedBefore,
                                          bool installCounted);
