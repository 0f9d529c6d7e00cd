#pragma once

#include <filesystem>
#include <system_error>

// Dropping the local copy of a cloud item while it stays in the cloud. Linux has no such
// service: every request fails with "Operation not supported" and nothing is ever deleted
// in its place.
namespace CloudEviction {
std::error_code evict(const std::filesystem::path &location);
} // namespace CloudEviction
