#pragma once

#include <cstddef>
#include <functional>
#include <sys/types.h>
#include <tbb/concurrent_unordered_set.h>

// The files with several links that a size walk has counted already, so that each counts once
// in a measured tree however many of its names the walk meets, as `du` counts it. Only files
// with more than one link are ever looked up, so a walk of ordinary files never touches it.
// Safe from many threads at once.
class LinkedFiles {
public:
    // True the first time the file (device, inode) is met within `tree`, a tag that stands for
    // one measured tree: a walk may measure several trees at once and count the file in each.
    bool firstSight(dev_t device, ino_t inode, const void *tree);

private:
    struct Key {
        dev_t device;
        ino_t inode;
        const void *tree;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const;
    };
    tbb::concurrent_unordered_set<Key, KeyHash> seen_;
};
