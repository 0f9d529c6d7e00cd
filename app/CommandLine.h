#pragma once

#include <string>
#include <string_view>

// What the command line asks for. Sorvane knows two arguments of its own, `--report` and
// `--help`; the window opens only when nothing else is left, so that a mistyped argument does
// not open the window on the user's real home. The toolkit's own options (`-platform`, `-style`,
// `-display` and the like) are not known here: they are taken out by the toolkit's application
// object, and what it leaves is decided on again (see main). Report mode and the usage need no
// display; an unknown argument is told once the toolkit has started, which needs one as the
// window does.
namespace CommandLine {

enum class Action {
    window,  // no argument left
    report,  // `--report` anywhere, the program path included
    help,    // `--help` anywhere (and no `--report`)
    unknown, // an argument that is neither
};

struct Decision {
    Action action = Action::window;
    // The first argument not known (Action::unknown only), as the process got it.
    std::string argument;

    bool operator==(const Decision &) const = default;
};

// `argv` as the process got it, the program path first.
Decision decide(int argc, const char *const *argv);

// The usage, every line ending in a line feed.
std::string usage();

// The error for an argument that is not known, then the usage: the argument shown as one safe
// line (PrintableLine), so that what it holds cannot drive the terminal.
std::string unknownArgumentText(std::string_view argument);

// The exit status for an argument that is not known, as command-line tools use for a misuse.
inline constexpr int misuseStatus = 2;

} // namespace CommandLine
