#include "core/scan/CacheScan.h"

#include "core/scan/ClaimedPlaces.h"
#include "core/scan/HomePlaces.h"
#include "core/scan/ParseSize.h"
#include "core/scan/Shell.h"
#include "core/scan/SurveyRound.h"
#include "core/scan/VariableFolders.h"
#include "platform/Home.h"

#include <algorithm>
#include <regex>
#include <sys/stat.h>
#include <tbb/task_group.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t minimumCacheBytes = 1'000'000;

bool isExecutableFile(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string joined(const std::vector<std::string> &parts, const std::string &separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? separator : std::string()) + parts[i];
    return text;
}

// The rule's rank among the claimants: its row in the table, or after every row for a rule of
// its own.
Scanner::ClaimRank rankOf(const CacheRule &rule)
{
    const std::vector<CacheRule> &rules = Rules::caches();
    const auto row = std::find_if(rules.begin(), rules.end(), [&rule](const CacheRule &r) { return r.id == rule.id; });
    return {Scanner::Claimant::developerCaches, static_cast<int>(row - rules.begin())};
}

std::optional<CleanupItem> ruleItem(const CacheRule &rule, const Scanner::ClaimedPlaces &claimed,
                                    const Scanner::TakenFolder &caches)
{
    // The rule's own paths and their Linux counterparts, each place measured once. A place that
    // is, holds or lies in an earlier rule's (a cache variable pointed inside ~/.gradle/caches)
    // is that rule's.
    std::vector<fs::path> existing = Scanner::outermostPlaces(
        Scanner::existingPlaces(Scanner::placesOf(rule.paths, Scanner::VariableFolders::bases(caches.path()))));
    const Scanner::ClaimRank rank = rankOf(rule);
    std::erase_if(existing, [&](const fs::path &place) { return claimed.yields(place, rank); });
    if (existing.empty())
        return std::nullopt;

    // The places as one tree: a file linked into two of them (npm's `_cacache` and `_npx`) once.
    // A place directly in the caches folder that the variable names was measured by its survey.
    const std::int64_t total = caches.size(existing);
    if (total <= minimumCacheBytes)
        return std::nullopt;
    std::vector<std::string> shown;
    for (const fs::path &location : existing)
        shown.push_back(Home::abbreviate(location));

    CleanupItem item;
    item.id = "cache:" + rule.id;
    item.category = Category::caches;
    item.title = rule.title;
    item.path = joined(shown, ", ");
    item.explanation = rule.explanation;
    item.safety = rule.safety;
    item.size = total;
    item.action = CleanAction::remove(existing);
    item.blockingApp = rule.blockingApp;
    return item;
}

} // namespace

std::optional<CleanupItem> Scanner::cacheItem(const CacheRule &rule)
{
    return ruleItem(rule, ClaimedPlaces::through(Claimant::developerCaches), VariableFolders::cache());
}

std::optional<std::int64_t> Scanner::homebrewEstimate(std::string_view output)
{
    static const std::regex pattern(R"(approximately [\d.]+\s*[KMGT]?B)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(output.begin(), output.end(), match, pattern))
        return std::nullopt;
    const std::string figure = match.str().substr(std::string_view("approximately ").size());
    const std::optional<std::int64_t> bytes = Scanner::parseSize(figure);
    if (!bytes || *bytes <= 0)
        return std::nullopt;
    return bytes;
}

std::optional<CleanupItem> Scanner::homebrewCleanupItem(const std::vector<std::string> &candidates)
{
    const std::string *tool = nullptr;
    for (const std::string &candidate : candidates) {
        if (isExecutableFile(candidate)) {
            tool = &candidate;
            break;
        }
    }
    if (!tool)
        return std::nullopt;
    const std::optional<std::string> output = Shell::run(*tool, {"cleanup", "-n", "--prune=all"});
    if (!output)
        return std::nullopt;
    const std::optional<std::int64_t> bytes = homebrewEstimate(*output);
    if (!bytes)
        return std::nullopt;

    CleanupItem item;
    item.id = "cmd:brew-cleanup";
    item.category = Category::caches;
    item.title = "Old Homebrew versions";
    item.path = "brew cleanup --prune=all";
    item.explanation = "Outdated versions of installed formulae and casks. Your current versions stay installed.";
    item.safety = Safety::safe;
    item.size = *bytes;
    item.action = CleanAction::command(*tool, {"cleanup", "--prune=all"});
    return item;
}

std::vector<CleanupItem> Scanner::scanCaches()
{
    const std::vector<CacheRule> &rules = Rules::caches();
    // One slot per child: each task writes only its own, the parent reads them after the wait.
    std::vector<std::optional<CleanupItem>> found(rules.size() + 1);
    // The caches folder that the variable names is decided on, and walked, once for every rule
    // that has a place in it.
    const SurveyRound round;
    const TakenFolder caches = VariableFolders::cache();
    const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::developerCaches);
    tbb::task_group group;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        group.run([&found, &rules, &claimed, &caches, i] {
            try {
                found[i] = ruleItem(rules[i], claimed, caches);
            } catch (...) {
                // A failing measurement finds nothing; the other caches are unaffected.
            }
        });
    }
    group.run([&found, slot = rules.size()] {
        try {
            found[slot] = homebrewCleanupItem();
        } catch (...) {
        }
    });
    group.wait();

    std::vector<CleanupItem> items;
    for (auto &item : found) {
        if (item)
            items.push_back(std::move(*item));
    }
    return items;
}
