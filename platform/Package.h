#pragma once

#include <filesystem>
#include <string_view>

// Folders the desktop they come from shows as one file: application bundles, libraries,
// project packages. Linux has no such notion, so a fixed list of extensions decides.
namespace Package {

// Whether the lower-cased extension of `name` (text after its last ".") is a package
// extension. No file-system access and no allocation.
bool hasPackageExtension(std::string_view name);

// Whether `location` is a folder (not a link to one) with a package extension.
bool isPackage(const std::filesystem::path &location);

} // namespace Package
