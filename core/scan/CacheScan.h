#pragma once

#include "core/model/CleanupItem.h"
#include "core/scan/Rules.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Developer caches and the Homebrew estimate.
namespace Scanner {

// Where Homebrew is looked for, in this order; the last is where it lives on Linux.
inline const std::vector<std::string> homebrewCandidates{"/opt/homebrew/bin/brew", "/usr/local/bin/brew",
                                                         "/home/linuxbrew/.linuxbrew/bin/brew"};

// One item per cache rule whose locations hold more than 1,000,000 bytes, plus Homebrew's old
// versions when Homebrew is installed and estimates something to free. Rules are measured in
// parallel; the items come in table order with the Homebrew item last.
std::vector<CleanupItem> scanCaches();

// The item of one cache rule: the existing places of its paths and of their Linux counterparts
// (PlaceCounterparts), in rule order, each once, when together they hold more than
// 1,000,000 bytes on disk; otherwise none.
std::optional<CleanupItem> cacheItem(const CacheRule &rule);

// Homebrew's old versions, sized by its own dry run, from the first of `candidates` that is an
// executable file; none when there is none or the dry run gives no positive estimate.
std::optional<CleanupItem> homebrewCleanupItem(const std::vector<std::string> &candidates = homebrewCandidates);

// The byte count of the first "approximately <figure><unit>" in a dry run's output.
std::optional<std::int64_t> homebrewEstimate(std::string_view output);

} // namespace Scanner
