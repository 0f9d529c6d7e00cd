/*
 * Builds a new list on each call: two fixed entries, then "new" only when both flags are false.
 */
#include "app/update/FeedParameters.h"

std::vector<FeedParameter> feedParameters(const OsVersion &os, bool installedFromPackage, bool checkedBefore,
                                          bool installCounted)
{
    std::vector<FeedParameter> parameters{{"os", os.majorMinor()}, {"src", installedFromPackage ? "pkg" : "tar"}};
    if (!checkedBefore && !installCounted)
        parameters.push_back({"new", "1"});
    return parameters;
}
