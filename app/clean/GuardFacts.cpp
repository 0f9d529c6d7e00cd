#include "app/clean/GuardFacts.h"

#include "app/clean/CleanGuard.h"
#include "core/model/Preferences.h"
#include "core/scan/Rules.h"
#include "core/scan/VariableFolders.h"
#include "platform/Home.h"
#include "platform/PathText.h"
#include "platform/UserFolders.h"

#include <algorithm>
#include <sys/stat.h>

namespace fs = std::filesystem;

Cleaner::GuardFacts Cleaner::GuardFacts::current()
{
    GuardFacts facts;
    facts.home = Home::path();
    facts.resolvedHome = Home::resolved();
    // The private temporary folder as the scans take it: not where it could hold the user's work.
    facts.temporary = Scanner::VariableFolders::placedTemporary();
    if (facts.temporary)
        facts.resolvedTemporary = resolvedPath(*facts.temporary).value_or(*facts.temporary);

    // The caches folder that the variable moved: its entries are taken only while it holds no
    // project (lookInsideFoldersOf). The default ~/.cache is the caches' own.
    if (const fs::path caches = UserFolders::cache(); caches != facts.home / ".cache")
        facts.movedCaches = {caches, resolvedPath(caches).value_or(caches)};

    const std::string home = facts.home.native();
    const std::string resolvedHome = facts.resolvedHome.native();
    for (const std::string &p : Rules::protectedPaths()) {
        facts.protectedLocations.insert(p);
        if (p.compare(0, home.size(), home) == 0)
            facts.protectedLocations.insert(resolvedHome + p.substr(home.size()));
        if (const auto resolved = resolvedPath(p))
            facts.protectedLocations.insert(resolved->native());
    }
    std::vector<std::string> kept = {home};
    kept.insert(kept.end(), facts.protectedLocations.begin(), facts.protectedLocations.end());
    for (const std::string &p : kept) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            facts.keptFolders.emplace_back(st.st_dev, st.st_ino);
    }

    for (const std::string &entry : Preferences::stringList(Preferences::Key::excludedPaths)) {
        if (entry.empty())
            continue;
        const fs::path folder = standardised(Home::expandTilde(entry));
        std::vector<fs::path> forms{folder};
        if (const auto real = resolvedPath(folder))
            forms.push_back(*real);
        facts.excludedFolders.emplace_back(folder, std::move(forms));
    }
    return facts;
}

void Cleaner::GuardFacts::lookInsideFoldersOf(const std::vector<fs::path> &locations)
{
    const auto any = [&locations](const auto &takes) { return std::any_of(locations.begin(), locations.end(), takes); };
    const auto isEntryOf = [](const std::vector<fs::path> &forms) {
        return [&forms](const fs::path &location) {
            const fs::path folder = standardised(location).parent_path();
            return std::find(forms.begin(), forms.end(), folder) != forms.end();
        };
    };
    const auto liesIn = [](const std::vector<fs::path> &forms) {
        return [&forms](const fs::path &location) {
            const fs::path given = standardised(location);
            return std::any_of(forms.begin(), forms.end(),
                               [&given](const fs::path &form) { return given != form && Home::contains(form, given); });
        };
    };
    if (temporary) {
        const std::vector<fs::path> forms{*temporary, resolvedTemporary};
        if (any(isEntryOf(forms)) && Scanner::VariableFolders::doubt(*temporary)) {
            withdrawnTemporary = forms;
            temporary.reset();
            resolvedTemporary.clear();
        }
    }
    if (!movedCaches.empty() && any(liesIn(movedCaches)) && Scanner::VariableFolders::doubt(movedCaches.front()))
        withdrawnCaches = movedCaches;
}
