#pragma once

#include "platform/BundleInfo.h"

#include <filesystem>
#include <string>

// What the build and the installed system say of this copy of the program, as the update
// and usage-event code needs it. The defaults are the real ones; tests name their own
// feed address, key and files.
struct Deployment {
    std::string feedURL{BundleInfo::updateFeedURL};
    std::string publicKey{BundleInfo::updatePublicKey};
    std::string version{BundleInfo::version};
    std::string build{BundleInfo::build};
    std::filesystem::path osRelease{"/etc/os-release"};
    // The Debian package's file list: present exactly when the program was installed from our package.
    std::filesystem::path packageFileList{"/var/lib/dpkg/info/sorvane.list"};

    // Updates are on exactly when the build names both a feed address and a signing key.
    bool updatesConfigured() const { return !feedURL.empty() && !publicKey.empty(); }
};
