#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using CommandLine::Action;
using CommandLine::Decision;

Decision decide(std::vector<const char *> argv)
{
    return CommandLine::decide(static_cast<int>(argv.size()), argv.data());
}

} // namespace

// What is left of the command line once the toolkit has taken its own options: the window opens
// only when nothing is.
TEST(CommandLine, ChoosesReportHelpUnknownOrTheWindow)
{
    struct Case {
        std::vector<const char *> argv;
        Decision expected;
    };
    const Case cases[] = {
        {{"sorvane"}, {Action::window, {}}},
        {{"sorvane", "--report"}, {Action::report, {}}},
        // Anywhere, before or after what is not known, as the report always was.
        {{"sorvane", "-x", "--report", "y"}, {Action::report, {}}},
        {{"sorvane", "--help", "--report"}, {Action::report, {}}},
        {{"--report"}, {Action::report, {}}},
        {{"sorvane", "--help"}, {Action::help, {}}},
        {{"sorvane", "--bogus", "--help"}, {Action::help, {}}},
        {{"sorvane", "--bogus"}, {Action::unknown, "--bogus"}},
        {{"sorvane", "--reports"}, {Action::unknown, "--reports"}},
        {{"sorvane", "--report="}, {Action::unknown, "--report="}},
        {{"sorvane", "-h"}, {Action::unknown, "-h"}},
        {{"sorvane", "--HELP"}, {Action::unknown, "--HELP"}},
        {{"sorvane", "file.txt", "--bogus"}, {Action::unknown, "file.txt"}},
        {{"sorvane", ""}, {Action::unknown, ""}},
        // The program path is not an argument to it.
        {{"--help"}, {Action::window, {}}},
        {{"./bin/sorvane --bogus"}, {Action::window, {}}},
    };
    for (const Case &c : cases) {
        std::string line;
        for (const char *argument : c.argv)
            line += std::string(argument) + " ";
        EXPECT_EQ(decide(c.argv), c.expected) << line;
    }
}

TEST(CommandLine, TheUsageNamesBothArgumentsAndTheErrorNamesTheArgumentSafely)
{
    const std::string usage = CommandLine::usage();
    EXPECT_EQ(usage.rfind("Usage: sorvane", 0), 0u);
    EXPECT_NE(usage.find("--report"), std::string::npos);
    EXPECT_NE(usage.find("--help"), std::string::npos);
    EXPECT_EQ(usage.back(), '\n');

    struct Case {
        std::string argument;
        std::string shown;
    };
    const Case cases[] = {
        {"--bogus", "--bogus"},
        {"", ""},
        // An escape sequence or a line feed would drive the terminal or forge a line.
        {"\x1b]0;owned\x07--x", "?]0;owned?--x"},
        {"a\nsorvane: fine\r", "a?sorvane: fine?"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 ?31m"},
        // Bytes that are not UTF-8 are shown as such, valid text as it is.
        {"caf\xc3\xa9 \xff", "caf\xc3\xa9 \xef\xbf\xbd"},
    };
    for (const Case &c : cases) {
        const std::string text = CommandLine::unknownArgumentText(c.argument);
        EXPECT_EQ(text, "sorvane: unknown argument '" + c.shown + "'\n" + usage) << c.shown;
    }
}
