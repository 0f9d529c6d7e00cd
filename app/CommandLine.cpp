/*
 * Turns the arguments into a single decision and builds the help and error texts, leaving the
 * printing to the caller.
 */
#include "app/CommandLine.h"

#include "app/PrintableLine.h"
#include "app/Report.h"

#include <cstring>

namespace {
constexpr const char *helpArgument = "--help";
} // namespace

CommandLine::Decision CommandLine::decide(int argc, const char *const *argv)
{
    // Checked before the loop, so a report request outranks both help and unknown arguments.
    if (Report::requested(argc, argv))
        return {Action::report, {}};
    const char *unknown = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i])
            continue;
        if (std::strcmp(argv[i], helpArgument) == 0)
            return {Action::help, {}};
        // Keeps the first unknown argument and reads on, as a later --help still wins: "x y"
        // reports x, "x --help" gives help.
        if (!unknown)
            unknown = argv[i];
    }
    if (unknown)
        return {Action::unknown, unknown};
    return {Action::window, {}};
}

std::string CommandLine::usage()
{
    return "Usage: sorvane [--report | --help]\n"
           "\n"
           "Finds and frees disk space. Without an argument it opens the window.\n"
           "\n"
           "  --report  print a text report of a full scan and exit, without a window\n"
           "  --help    print this help and exit\n";
}

std::string CommandLine::unknownArgumentText(std::string_view argument)
{
    return "sorvane: unknown argument '" + printableLine(argument) + "'\n" + usage();
}
