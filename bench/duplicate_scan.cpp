// Runs Sorvane's duplicate scan over a home folder and writes the sets it finds, one path a
// line and a blank line after each set, so the benchmark can time it and compare its sets
// with other duplicate finders.
//
//   duplicate_scan HOME [OUTPUT]
#include "core/scan/DuplicateScan.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc < 2 || argv[1][0] != '/') {
        std::cerr << "usage: duplicate_scan /absolute/home [output]\n";
        return 2;
    }
    setenv("HOME", argv[1], 1);
    const std::vector<CleanupItem> items = Scanner::scanDuplicates();

    std::int64_t reclaimable = 0;
    for (const CleanupItem &item : items)
        reclaimable += item.size;
    if (argc >= 3) {
        std::ofstream out(argv[2], std::ios::binary);
        for (const CleanupItem &item : items) {
            out << *item.iconPath << '\n';
            for (const auto &copy : item.action.urls())
                out << copy.native() << '\n';
            out << '\n';
        }
    }
    std::cout << items.size() << " sets, " << reclaimable << " bytes to free\n";
    return 0;
}
