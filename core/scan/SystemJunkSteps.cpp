/*
 * Holds the stateless helpers that the steps share: one fills in an item, the other reads the
 * names in a folder.
 */
#include "core/scan/SystemJunkSteps.h"

#include "core/scan/Size.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

CleanupItem Scanner::SystemJunk::makeItem(std::string id, std::string title, std::string path, std::string explanation,
                                          Safety safety, std::int64_t size, CleanAction action)
{
    CleanupItem item;
    item.id = std::move(id);
    item.category = Category::systemJunk;
    item.title = std::move(title);
    item.path = std::move(path);
    item.explanation = std::move(explanation);
    item.safety = safety;
    item.size = size;
    item.action = std::move(action);
    return item;
}

std::vector<std::string> Scanner::SystemJunk::listing(const fs::path &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // An error while advancing ends the loop as well, so the names read before it are kept.
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        names.push_back(it->path().filename().native());
    // Directory order is arbitrary; byte order is repeatable and puts "B" before "a".
    std::sort(names.begin(), names.end());
    return names;
}
