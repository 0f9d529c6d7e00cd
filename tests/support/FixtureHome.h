#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// A fake home folder in a fresh temporary folder, with HOME pointed at it for the life of
// the object (restored afterwards). Paths given to the helpers are relative to the home.
class FixtureHome {
public:
    FixtureHome();
    ~FixtureHome();
    FixtureHome(const FixtureHome &) = delete;
    FixtureHome &operator=(const FixtureHome &) = delete;

    const std::filesystem::path &path() const { return home_; }
    // The temporary folder that holds the home; room for places outside it.
    const std::filesystem::path &root() const { return root_; }
    std::filesystem::path operator/(const std::filesystem::path &relative) const { return home_ / relative; }

    // Creates the folder and its parents.
    std::filesystem::path mkdir(const std::filesystem::path &relative) const;
    // Writes `bytes` bytes of real (non-sparse) data, creating parent folders.
    std::filesystem::path writeFile(const std::filesystem::path &relative, std::int64_t bytes, char fill = 'x') const;
    std::filesystem::path writeText(const std::filesystem::path &relative, const std::string &text) const;
    std::filesystem::path symlink(const std::filesystem::path &relative, const std::filesystem::path &target) const;
    // A folder `name` beside the home (in root()), private to the user (mode 0700): a per-user
    // temporary folder for TMPDIR to name.
    std::filesystem::path privateFolderBeside(const std::string &name) const;

private:
    std::filesystem::path root_;
    std::filesystem::path home_;
    std::optional<std::string> savedHome_;
};

// Writes real data to an absolute path, creating parent folders.
void writeFileAt(const std::filesystem::path &location, std::int64_t bytes, char fill = 'x');

// Sets a file's (or link's, never followed) access and modification times.
void setTimes(const std::filesystem::path &location, std::chrono::system_clock::time_point accessed,
              std::chrono::system_clock::time_point modified);
// Both times set to `days` days before now.
void ageBy(const std::filesystem::path &location, int days);

// Waits a little between creating two files whose birth times must tell them apart (they have
// nanoseconds, but are kept clearly apart).
void pauseBetweenCreations();

// Allocated bytes of one entry as the file system reports them (st_blocks * 512, no follow).
std::int64_t allocatedBytes(const std::filesystem::path &location);

// True when running as root, where permission tests cannot deny anything.
bool runningAsRoot();
