/*
 * Collects a folder's entries and sorts them by path; an error partway through ends the walk and
 * keeps the entries read so far.
 */
#include "platform/DirectoryListing.h"

#include <algorithm>

std::vector<std::filesystem::path> sortedEntries(const std::filesystem::path &folder)
{
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}
