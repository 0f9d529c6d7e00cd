#include "core/scan/LinkedFiles.h"

std::size_t LinkedFiles::KeyHash::operator()(const Key &key) const
{
    std::size_t h = std::hash<ino_t>()(key.inode);
    h ^= std::hash<dev_t>()(key.device) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<const void *>()(key.tree) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

bool LinkedFiles::firstSight(dev_t device, ino_t inode, const void *tree)
{
    return seen_.insert(Key{device, inode, tree}).second;
}
