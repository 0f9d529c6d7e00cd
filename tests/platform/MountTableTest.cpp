#include "platform/MountTable.h"
#include "platform/FileDescriptor.h"
#include "platform/MountPoint.h"
#include "support/FixtureHome.h"

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs `check` in a child process with a mount namespace of its own (so that no other program's
// mounts come in between), and gives what it wrote: its first failure, or "" when all held.
// "skip" where the child may not have a namespace of its own or mount there.
std::string inOwnMountNamespace(const std::function<std::string()> &check)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string answer = "skip";
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
            answer = check();
        const ssize_t written = ::write(channel[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

} // namespace

// A table read once stands for many locations; a mount made after it was read is still seen:
// the table tells it changed (read it again), and the kernel marks the mount point at once,
// whatever the table says.
TEST(MountTable, AMountMadeAfterTheTableWasReadIsStillSeen)
{
    FixtureHome home;
    home.mkdir("cache/over");
    home.writeText("cache/log.txt", "log");
    const fs::path notes = home.writeText("Documents/notes.txt", "notes");
    const fs::path cacheFolder = fs::canonical(home / "cache"); // as the mount table writes it
    const std::string answer = inOwnMountNamespace([&]() -> std::string {
        MountTable table = MountTable::current();
        if (table.changed())
            return "a table just read says it changed";
        if (table.lists((cacheFolder / "over").native()) || table.listsBelow(cacheFolder.native()))
            return "the table lists a mount that was never made";
        if (::mount("sorvane-test", (home / "cache/over").c_str(), "tmpfs", 0, "size=1m") != 0 ||
            ::mount(notes.c_str(), (home / "cache/log.txt").c_str(), nullptr, MS_BIND, nullptr) != 0)
            return "skip";
        const FileDescriptor cache(::open((home / "cache").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // The table read before the mounts does not list them; the kernel's marks show them.
        if (!MountPoint::isMountPoint(cache.get(), "over", table))
            return "a tmpfs mounted after the table was read is not a mount point";
        if (!MountPoint::isMountPoint(cache.get(), "log.txt", table))
            return "a file bound after the table was read is not a mount point";
        if (!table.changed() || !table.changed())
            return "the table does not tell, and keep telling, that it changed";
        MountTable again = MountTable::current();
        if (!again.lists((cacheFolder / "over").native()) || !again.listsBelow(cacheFolder.native()))
            return "the table read again does not list the mount";
        if (again.changed())
            return "the table read again says it changed";
        return "";
    });
    if (answer == "skip")
        GTEST_SKIP() << "a mount namespace of its own, or mounting in it, is refused here";
    EXPECT_EQ(answer, "");

    // A table made from text is watched by no one: it always counts as changed.
    MountTable fromText("22 1 0:21 / /proc rw,nosuid - proc proc rw\n");
    EXPECT_TRUE(fromText.lists("/proc"));
    EXPECT_TRUE(fromText.changed());
}
