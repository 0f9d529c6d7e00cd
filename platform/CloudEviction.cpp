/*
 * Touches nothing on disk: the path is ignored and ENOTSUP returned.
 */
#include "platform/CloudEviction.h"

#include <cerrno>

std::error_code CloudEviction::evict(const std::filesystem::path &)
{
    return {ENOTSUP, std::generic_category()};
}
