/*
 * Gives a test its own home under the system's temporary folder and clears it away afterwards. The
 * constructor makes the folders, keeps the old HOME and points the variable at the new one; the
 * destructor puts HOME back first and removes the files last. The methods mkdir, symlink and the
 * two writers join their path to that home, while the free functions take a path as given. HOME
 * belongs to the whole process, so fixtures that overlap must end in the reverse order of their
 * making.
 */
#include "support/FixtureHome.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

FixtureHome::FixtureHome()
{
    std::string pattern = (fs::temp_directory_path() / "sorvane-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed");
    root_ = buffer.data();
    home_ = root_ / "home";
    fs::create_directories(home_);
    // An unset HOME leaves savedHome_ empty, which makes the destructor unset the variable again
    // instead of setting it to an empty text.
    if (const char *old = std::getenv("HOME"))
        savedHome_ = old;
    setenv("HOME", home_.c_str(), 1);
}

FixtureHome::~FixtureHome()
{
    if (savedHome_)
        setenv("HOME", savedHome_->c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code ignored;
    // Give back permissions a test took away, so everything can be removed.
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // is_directory follows links, so links are left out to keep the change inside the fixture.
        // The rights are added before the walk's next step, which is when it enters the folder.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

fs::path FixtureHome::mkdir(const fs::path &relative) const
{
    const fs::path location = home_ / relative;
    fs::create_directories(location);
    return location;
}

fs::path FixtureHome::writeFile(const fs::path &relative, std::int64_t bytes, char fill) const
{
    const fs::path location = home_ / relative;
    writeFileAt(location, bytes, fill);
    return location;
}

fs::path FixtureHome::writeText(const fs::path &relative, const std::string &text) const
{
    const fs::path location = home_ / relative;
    fs::create_directories(location.parent_path());
    std::ofstream(location, std::ios::binary) << text;
    return location;
}

fs::path FixtureHome::symlink(const fs::path &relative, const fs::path &target) const
{
    const fs::path location = home_ / relative;
    fs::create_directories(location.parent_path());
    fs::create_symlink(target, location);
    return location;
}

fs::path FixtureHome::privateFolderBeside(const std::string &name) const
{
    const fs::path folder = root_ / name;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    return folder;
}

void pauseBetweenCreations()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

void writeFileAt(const fs::path &location, std::int64_t bytes, char fill)
{
    fs::create_directories(location.parent_path());
    const int fd = ::open(location.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + location.string());
    std::vector<char> chunk(1 << 16, fill);
    std::int64_t left = bytes;
    while (left > 0) {
        // Data goes out in blocks of at most 65,536 bytes: 100,000 bytes ask for 65,536 and then
        // 34,464.
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(chunk.size())));
        const ssize_t written = ::write(fd, chunk.data(), n);
        if (written <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + location.string());
        }
        // A write may take fewer bytes than asked; subtracting what it took makes the loop go on
        // with the rest.
        left -= written;
    }
    ::close(fd);
}

void setTimes(const fs::path &location, std::chrono::system_clock::time_point accessed,
              std::chrono::system_clock::time_point modified)
{
    auto toSpec = [](std::chrono::system_clock::time_point t) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
        timespec spec{};
        // A time 1.5 seconds after the epoch becomes tv_sec 1 and tv_nsec 500,000,000.
        spec.tv_sec = static_cast<time_t>(ns / 1000000000);
        spec.tv_nsec = static_cast<long>(ns % 1000000000);
        return spec;
    };
    const timespec times[2] = {toSpec(accessed), toSpec(modified)};
    utimensat(AT_FDCWD, location.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void ageBy(const fs::path &location, int days)
{
    const auto when = std::chrono::system_clock::now() - std::chrono::hours(24) * days;
    setTimes(location, when, when);
}

std::int64_t allocatedBytes(const fs::path &location)
{
    struct stat st {};
    // An entry that cannot be looked up counts as 0, the same as one with no blocks.
    if (lstat(location.c_str(), &st) != 0)
        return 0;
    return static_cast<std::int64_t>(st.st_blocks) * 512;
}

bool runningAsRoot()
{
    return geteuid() == 0;
}
