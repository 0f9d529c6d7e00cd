#pragma once

#include <memory>
#include <string>
#include <vector>

// Runs one command with the administrator's authorisation. The system's own agent asks for
// the password; the program never sees it.
class AdminRunner {
public:
    virtual ~AdminRunner() = default;
    // Runs `argv` (argv[0] an absolute path) as the administrator and waits for it to end.
    // True only when authorisation was given and the command exited with status 0.
    virtual bool run(const std::vector<std::string> &argv) = 0;
};

// The Linux answer: `pkexec` with an argument vector, never a shell string. Refuses at once
// when `pkexec` is not installed.
class PkexecRunner : public AdminRunner {
public:
    explicit PkexecRunner(std::string pkexecPath = "/usr/bin/pkexec");
    bool run(const std::vector<std::string> &argv) override;

private:
    std::string pkexec_;
};
