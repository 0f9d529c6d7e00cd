#pragma once

#include <string>
#include <string_view>

// Text from outside the program (a file's name, an argument on the command line) as one safe
// line for a terminal: invalid UTF-8 becomes U+FFFD and every control character (C0, DEL and C1)
// a "?", as a terminal listing shows it, so that a line feed cannot start a line of its own and
// an escape sequence cannot drive the terminal. Everything else stays as it is.
std::string printableLine(std::string_view text);
