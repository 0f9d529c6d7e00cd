#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// How one cleanup item is removed. A tagged value: `kind` says which payload is used.
struct CleanAction {
    enum class Kind {
        delete_,     // remove each location for good ("delete" is a C++ keyword)
        trash,       // move each location to the Trash
        evict,       // drop the local copy of cloud items, which stay in the cloud
        command,     // run `tool` with `args`
        adminDelete, // remove each location with the administrator's authorisation
        combo,       // perform `parts` in order, stopping at the first that fails
    };

    Kind kind = Kind::delete_;
    std::vector<std::filesystem::path> paths; // delete_, trash, evict, adminDelete
    std::string tool;                         // command: absolute path of the executable
    std::vector<std::string> args;            // command
    std::vector<CleanAction> parts;           // combo

    static CleanAction remove(std::vector<std::filesystem::path> paths);
    static CleanAction trash(std::vector<std::filesystem::path> paths);
    static CleanAction evict(std::vector<std::filesystem::path> paths);
    static CleanAction command(std::string tool, std::vector<std::string> args);
    static CleanAction adminDelete(std::vector<std::filesystem::path> paths);
    static CleanAction combo(std::vector<CleanAction> parts);

    // Every location the action touches, combos flattened in order (repeats kept).
    std::vector<std::filesystem::path> urls() const;

    bool operator==(const CleanAction &) const = default;
};

// Hashing covers the case and every payload, lists element by element in order, as equality does.
template <>
struct std::hash<CleanAction> {
    std::size_t operator()(const CleanAction &action) const noexcept;
};
