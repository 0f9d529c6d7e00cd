/*
 * Resolves a linked root to its final target, keeping the given path when that fails.
 */
#include "core/scan/WalkRoot.h"

std::filesystem::path Scanner::walkRoot(const std::filesystem::path &root)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(root, error))
        return root;
    const std::filesystem::path target = std::filesystem::canonical(root, error);
    return error ? root : target;
}
