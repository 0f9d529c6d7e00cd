/*
 * Runs real system tools through Shell::run and checks what comes back. A tool that exits with 0
 * gives its standard output as text; one that cannot start, exits with another status or dies by a
 * signal gives nullopt. Further tests cover argument passing, large output on either stream, bytes
 * that are not UTF-8 and the environment the tool sees.
 */
#include "core/scan/Shell.h"
#include "support/FixtureHome.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

TEST(Shell, ResultDependsOnTheExitStatus)
{
    EXPECT_EQ(Shell::run("/nonexistent/tool", {}), std::nullopt);
    EXPECT_EQ(Shell::run("/bin/sh", {"-c", "echo printed; exit 1"}), std::nullopt);
    EXPECT_EQ(Shell::run("/bin/sh", {"-c", "kill -9 $$"}), std::nullopt);
    // Success without output is an empty string, distinct from the nullopt of a failure, which
    // also discards text already printed.
    EXPECT_EQ(Shell::run("/bin/true", {}), std::string());
    EXPECT_EQ(Shell::run("/bin/sh", {"-c", "echo out"}), std::string("out\n"));
}

TEST(Shell, AFileThatCannotRunGivesNothing)
{
    FixtureHome home;
    const auto script = home.writeText("not-executable.sh", "#!/bin/sh\necho hi\n");
    EXPECT_EQ(Shell::run(script, {}), std::nullopt);
    // A bare name is not searched for on the PATH.
    EXPECT_EQ(Shell::run("true", {}), std::nullopt);
}

TEST(Shell, ArgumentsArriveUntouched)
{
    // No shell in between: spaces, quotes, leading dashes and globs reach the tool as written.
    const auto out = Shell::run("/usr/bin/printf", {"%s|", "a b", "-n", "'q'", "*", "$HOME"});
    EXPECT_EQ(out, std::string("a b|-n|'q'|*|$HOME|"));
}

TEST(Shell, StandardErrorNeverReachesTheResultNorStallsTheTool)
{
    EXPECT_EQ(Shell::run("/bin/sh", {"-c", "echo out; echo err >&2"}), std::string("out\n"));
    // Far more than a pipe holds: a tool writing it must still finish.
    EXPECT_EQ(Shell::run("/bin/sh", {"-c", "head -c 4000000 /dev/zero >&2; echo done"}), std::string("done\n"));
    // tr turns the zero bytes into letters, so the result is plain text of 3,000,000 characters.
    const auto big = Shell::run("/bin/sh", {"-c", "head -c 3000000 /dev/zero | tr '\\0' a"});
    ASSERT_TRUE(big);
    EXPECT_EQ(big->size(), 3000000u);
}

TEST(Shell, InvalidUtf8BecomesReplacementCharacters)
{
    // printf turns \377 into the byte 0xFF, which cannot occur in UTF-8, so U+FFFD (EF BF BD)
    // replaces it. The expected literal is split because "\xBDb" would be read as one hex escape.
    EXPECT_EQ(Shell::run("/usr/bin/printf", {"a\\377b\\n"}), std::string("a\xEF\xBF\xBD"
                                                                         "b\n"));
}

TEST(Shell, ToolSeesTheFixedPathAndTheRestOfTheEnvironment)
{
    setenv("SORVANE_SHELL_TEST", "kept value", 1);
    setenv("HOMEBREW_NO_AUTO_UPDATE", "0", 1);
    const char *oldPath = std::getenv("PATH");
    // Copied because the pointer from getenv may not survive the setenv below.
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", "/somewhere/else", 1);

    const auto out = Shell::run("/usr/bin/env", {});
    // The environment is put back before ASSERT_TRUE, which would leave the test early and let the
    // changes reach later tests.
    setenv("PATH", savedPath.c_str(), 1);
    unsetenv("HOMEBREW_NO_AUTO_UPDATE");
    unsetenv("SORVANE_SHELL_TEST");
    ASSERT_TRUE(out);

    std::istringstream lines(*out);
    std::string line;
    // Counting the lines shows that a fixed value replaces the inherited one instead of standing
    // beside it as a second entry.
    int paths = 0, updates = 0;
    bool kept = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("PATH=")) {
            ++paths;
            EXPECT_EQ(line, "PATH=/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin");
        }
        if (line.starts_with("HOMEBREW_NO_AUTO_UPDATE=")) {
            ++updates;
            EXPECT_EQ(line, "HOMEBREW_NO_AUTO_UPDATE=1");
        }
        if (line == "SORVANE_SHELL_TEST=kept value")
            kept = true;
    }
    EXPECT_EQ(paths, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(kept);
}
