#include "core/scan/Shell.h"

#include "platform/Utf8.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
// The program's environment with the two entries every tool needs set, replacing any others.
std::vector<std::string> toolEnvironment()
{
    std::vector<std::string> env;
    for (char **entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        if (text.starts_with("PATH=") || text.starts_with("HOMEBREW_NO_AUTO_UPDATE="))
            continue;
        env.emplace_back(text);
    }
    env.push_back(std::string("PATH=") + Shell::searchPath);
    env.emplace_back("HOMEBREW_NO_AUTO_UPDATE=1");
    return env;
}

std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> out;
    out.reserve(strings.size() + 1);
    for (auto &s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Closes a descriptor once, on every way out.
struct Fd {
    int fd = -1;
    ~Fd() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

struct FileActions {
    posix_spawn_file_actions_t actions;
    bool ready = false;
    FileActions() { ready = posix_spawn_file_actions_init(&actions) == 0; }
    ~FileActions()
    {
        if (ready)
            posix_spawn_file_actions_destroy(&actions);
    }
};
} // namespace

std::optional<std::string> Shell::run(const std::string &tool, const std::vector<std::string> &args)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    Fd readEnd{fds[0]};
    Fd writeEnd{fds[1]};

    FileActions file;
    if (!file.ready)
        return std::nullopt;
    // Standard error goes to the null device: it is never read, and a full pipe could stall the tool.
    if (posix_spawn_file_actions_adddup2(&file.actions, writeEnd.fd, STDOUT_FILENO) != 0 ||
        posix_spawn_file_actions_addopen(&file.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0) != 0)
        return std::nullopt;

    std::vector<std::string> argStrings;
    argStrings.reserve(args.size() + 1);
    argStrings.push_back(tool);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = toolEnvironment();
    std::vector<char *> argv = pointers(argStrings);
    std::vector<char *> envp = pointers(envStrings);

    pid_t pid = 0;
    // posix_spawn (not spawnp): the tool is an absolute path and is never searched for.
    if (posix_spawn(&pid, tool.c_str(), &file.actions, nullptr, argv.data(), envp.data()) != 0)
        return std::nullopt;
    writeEnd.reset(); // so the read below ends when the child closes its copy

    std::string output;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(readEnd.fd, buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    readEnd.reset();

    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Utf8::repaired(output);
}
