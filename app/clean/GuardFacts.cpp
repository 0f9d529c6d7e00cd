/*
 * Gathers the folders that locations are compared with, from the environment, the disk and the
 * settings. Protected folders are collected first as text in several forms, and the identities are
 * then read from that finished set, so the order of the two loops matters.
 */
#include "app/clean/GuardFacts.h"

#include "app/clean/CleanGuard.h"
#include "core/model/Preferences.h"
#include "core/scan/Rules.h"
#include "core/scan/VariableFolders.h"
#include "platform/Home.h"
#include "platform/PathText.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

Cleaner::GuardFacts Cleaner::GuardFacts::current()
{
    GuardFacts facts;
    facts.home = Home::path();
    facts.resolvedHome = Home::resolved();
    // The private temporary folder as the scans take it: not where it could hold the user's work.
    facts.temporary = Scanner::VariableFolders::placedTemporary();
    // A folder that cannot be resolved is compared as it was named.
    if (facts.temporary)
        facts.resolvedTemporary = resolvedPath(*facts.temporary).value_or(*facts.temporary);

    const std::string home = facts.home.native();
    const std::string resolvedHome = facts.resolvedHome.native();
    for (const std::string &p : Rules::protectedPaths()) {
        facts.protectedLocations.insert(p);
        // With /home/u resolving to /data/u, the listed /home/u/Documents also yields
        // /data/u/Documents, even if that folder does not exist yet.
        if (p.compare(0, home.size(), home) == 0)
            facts.protectedLocations.insert(resolvedHome + p.substr(home.size()));
        if (const auto resolved = resolvedPath(p))
            facts.protectedLocations.insert(resolved->native());
    }
    std::vector<std::string> kept = {home};
    kept.insert(kept.end(), facts.protectedLocations.begin(), facts.protectedLocations.end());
    for (const std::string &p : kept) {
        struct stat st {};
        // stat follows links, so the identity is the target folder's; a path that is missing or no
        // directory adds none.
        if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            facts.keptFolders.emplace_back(st.st_dev, st.st_ino);
    }

    for (const std::string &entry : Preferences::stringList(Preferences::Key::excludedPaths)) {
        if (entry.empty())
            continue;
        const fs::path folder = standardised(Home::expandTilde(entry));
        std::vector<fs::path> forms{folder};
        // An unresolvable folder, such as one that does not exist, stays excluded in its listed
        // form.
        if (const auto real = resolvedPath(folder))
            forms.push_back(*real);
        facts.excludedFolders.emplace_back(folder, std::move(forms));
    }
    return facts;
}
