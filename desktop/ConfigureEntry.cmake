# Writes the desktop entry for the program installed at SORVANE_INSTALLED_PROGRAM, run by
# `cmake --install` once the prefix is known. Expects SORVANE_BUNDLE_ID, SORVANE_INSTALLED_PROGRAM,
# SORVANE_ENTRY_TEMPLATE and SORVANE_ENTRY.
#
# The program's path is written as the desktop-entry specification asks, since a prefix may hold
# blanks, quotes or dollar signs (a home such as "/home/Jane Doe" with `--prefix ~/.local`):
# - Exec: one argument in double quotes, with `"`, `` ` ``, `$` and `\` each preceded by a
#   backslash, and `%` doubled so that it is no field code;
# - then, for Exec and TryExec alike, the escapes of every string value in the file: `\` as
#   `\\`, and a line break, tab or carriage return as `\n`, `\t`, `\r`.

function(sorvane_string_value text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(argument "${SORVANE_INSTALLED_PROGRAM}")
string(REPLACE "\\" "\\\\" argument "${argument}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "%" "%%" argument "${argument}")
sorvane_string_value("\"${argument}\"" SORVANE_ENTRY_EXEC)
sorvane_string_value("${SORVANE_INSTALLED_PROGRAM}" SORVANE_ENTRY_TRY_EXEC)
configure_file("${SORVANE_ENTRY_TEMPLATE}" "${SORVANE_ENTRY}" @ONLY)
