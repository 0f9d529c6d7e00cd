#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Locations that hold other applications' private data (photo libraries, messages, contacts).
// Sorvane shows them but never measures their contents or offers them for cleaning.
namespace PrivateData {

// Lower-case package extension -> managing application. Six rows, made once.
const std::map<std::string, std::string> &extensions();

// Folders relative to the home folder -> managing application, in table order. Seven rows.
const std::vector<std::pair<std::string, std::string>> &relativeFolders();

// Absolute folder path (the current home folder joined with each relative path) -> application.
std::map<std::string, std::string> folders();

// The application named by the lower-cased extension of `name` (text after its last "."),
// or none. Allocates nothing: the walkers call it for every entry.
std::optional<std::string_view> ownerByExtension(std::string_view name);

// The application whose private data `location` is: by its extension, else by its exact path
// string among `folders()` (case-sensitive, no link resolution). Only the location itself is
// tested: a file inside a photo library has no owner.
std::optional<std::string> owner(const std::filesystem::path &location);

} // namespace PrivateData
