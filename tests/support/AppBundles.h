#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Property-list files and application bundles for tests, written with libplist.
enum class PlistFormat { xml, binary };

using PlistStrings = std::vector<std::pair<std::string, std::string>>;

// A dictionary of string values, written in the chosen format (parent folders created).
void writeStringPlist(const std::filesystem::path &file, const PlistStrings &values,
                      PlistFormat format = PlistFormat::xml);

// "<bundle>/Contents/Info.plist" with `info`, and a payload file of `payloadBytes` real bytes
// in "Contents/MacOS". Returns the bundle's path.
std::filesystem::path makeAppBundle(const std::filesystem::path &bundle, const PlistStrings &info,
                                    std::int64_t payloadBytes, PlistFormat format = PlistFormat::xml);
