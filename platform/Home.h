#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The current user's home folder and the "~" form of paths inside it.
namespace Home {

// $HOME when it is set and absolute, else the password database; never ends in "/"
// (except for a home that is "/" itself). Read anew on every call so tests can move it.
std::filesystem::path path();

// The home folder with every link resolved; the home path itself when it cannot be resolved.
// Safety checks compare resolved locations against this.
std::filesystem::path resolved();

// True when `location` is `home` or lies below it ("home/" prefix), compared as strings.
bool contains(const std::filesystem::path &home, const std::filesystem::path &location);

// `location` with the home folder written as "~", only where it is the home folder or
// begins with it followed by "/". Other paths come back unchanged.
std::string abbreviate(const std::filesystem::path &location);

// `location` with every occurrence of the home folder's path written as "~", wherever it
// stands (the form the cloud, duplicate and large-file finds show). A home of "/" would turn
// every separator into "~", so then the path comes back unchanged.
std::string abbreviateEverywhere(const std::filesystem::path &location);

// A leading "~" or "~/" replaced by the home folder; anything else unchanged.
std::string expandTilde(std::string_view text);

} // namespace Home
