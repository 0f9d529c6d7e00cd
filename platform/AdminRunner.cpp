/*
 * Starts `pkexec` as a child process, blocks until it ends and reduces the outcome to one bool: a
 * refusal, a failed start and a failing command look alike to the caller.
 */
#include "platform/AdminRunner.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

PkexecRunner::PkexecRunner(std::string pkexecPath)
    : pkexec_(std::move(pkexecPath))
{
}

bool PkexecRunner::run(const std::vector<std::string> &argv)
{
    if (argv.empty() || ::access(pkexec_.c_str(), X_OK) != 0)
        return false;
    // Borrowed pointers into `pkexec_` and `argv`, which outlive the spawn; posix_spawn needs the
    // closing null.
    std::vector<char *> args;
    args.push_back(pkexec_.data());
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    // The agent talks to the user, not through our standard input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = -1;
    const int started = ::posix_spawn(&child, pkexec_.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    // A wait interrupted by a signal is resumed, so the child is still reaped.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    // A child killed by a signal has no exit status and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
