#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/DiskInfo.h"

#include <string>
#include <vector>

// The text report of a full scan, printed by `sorvane --report`.
namespace Report {

// Runs the eight category scans at once and returns their items, each category's list
// appended as its scan finishes.
std::vector<CleanupItem> scanAll();

// The report for these items and volume figures, every line ending in a line feed.
std::string text(const std::vector<CleanupItem> &items, const DiskInfo &disk);

// Whether the command line asks for report mode: some argument is exactly "--report".
bool requested(int argc, const char *const *argv);

// Scans, prints the report to standard output and ends the process: status 0, or 1 when
// standard output could not take the report (a closed pipe, a full disk).
[[noreturn]] void printAndExit();

} // namespace Report
