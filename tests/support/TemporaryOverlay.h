#pragma once

#include "support/TemporaryMount.h"

#include <filesystem>
#include <string>
#include <sys/mount.h>

// An overlay made for one test at the existing folder `where`, the way live sessions and
// containers give a home: the folder `lower` as its lower layer, the upper layer and the work
// folder on a tmpfs of their own mounted at the existing folder `scratch`. Its layers lie on other
// file systems than the overlay, so its files report their layer's device while its folders
// report the overlay's. Undone when the object goes, the overlay first, also when an assertion
// failed on the way. Mounting needs root: check mounted() and skip the test where it was refused.
// Declare it after the fixture home that holds the folders.
class TemporaryOverlay {
public:
    TemporaryOverlay(const std::filesystem::path &lower, const std::filesystem::path &scratch,
                     const std::filesystem::path &where)
        : scratch_(scratch)
        , where_(where)
    {
        if (!scratch_.mounted())
            return;
        std::error_code error;
        std::filesystem::create_directory(scratch / "upper", error);
        std::filesystem::create_directory(scratch / "work", error);
        const std::string options = "lowerdir=" + lower.native() + ",upperdir=" + (scratch / "upper").native() +
                                    ",workdir=" + (scratch / "work").native();
        mounted_ = ::mount("sorvane-test", where.c_str(), "overlay", 0, options.c_str()) == 0;
    }
    ~TemporaryOverlay()
    {
        if (mounted_)
            ::umount2(where_.c_str(), MNT_DETACH);
    }
    TemporaryOverlay(const TemporaryOverlay &) = delete;
    TemporaryOverlay &operator=(const TemporaryOverlay &) = delete;

    bool mounted() const { return mounted_; }

private:
    // The layers' tmpfs, made first and undone last.
    TemporaryMount scratch_;
    std::filesystem::path where_;
    bool mounted_ = false;
};
