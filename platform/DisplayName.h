#pragma once

#include <filesystem>
#include <string>

// The name a file manager shows for a location: its file name, with the extension left out
// for an application bundle ("Foo Studio.app" -> "Foo Studio").
std::string displayName(const std::filesystem::path &location);
