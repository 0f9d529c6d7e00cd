#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// Where the places that the rule tables name by their macOS paths live on Linux. The tables keep
// the macOS path (fixtures and reports use it); a scan asks here for the Linux places of the same
// kind and looks at every one of them. One row per counterpart, in the order they are tried.
namespace PlaceCounterparts {

// The folder a counterpart lies under.
enum class Base {
    home,   // the home folder
    cache,  // UserFolders::cache()
    config, // UserFolders::config()
    data,   // UserFolders::data()
};

struct Row {
    // Below the home folder. The row applies to this place and to every path below it; what
    // follows the place is kept below the counterpart.
    std::string_view place;
    Base base;
    std::string_view counterpart; // below `base`; empty for `base` itself
    // The kept rest in lower case as well, where that differs ("Yarn" -> "yarn").
    bool lowerCaseToo = false;
};

std::span<const Row> table();

// The folders the bases other than the home stand for.
struct Bases {
    std::filesystem::path cache;
    std::filesystem::path config;
    std::filesystem::path data;

    // As UserFolders gives them from the variables.
    static Bases fromVariables();
};

// The Linux places of `relative` (a path below `home`), in table order, each once; empty for a
// place of no Linux kind. Without `bases`, the bases as the variables give them.
std::vector<std::filesystem::path> counterparts(const std::filesystem::path &home, std::string_view relative);
std::vector<std::filesystem::path> counterparts(const std::filesystem::path &home, std::string_view relative,
                                                const Bases &bases);

// `relative` below `home`, then its counterparts, each path once.
std::vector<std::filesystem::path> locations(const std::filesystem::path &home, std::string_view relative);
std::vector<std::filesystem::path> locations(const std::filesystem::path &home, std::string_view relative,
                                             const Bases &bases);

} // namespace PlaceCounterparts
