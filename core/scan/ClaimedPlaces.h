#pragma once

#include "core/scan/ClaimRank.h"

#include <filesystem>
#include <map>
#include <optional>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace Scanner {

// The places that items claim, so that no byte is offered by two items whatever the settings and
// variables say. The places come from the rule tables, the settings and the variables alone, never
// from another scan's results: the categories of a scan run at once, and each builds this at its
// start. A place claims what lies below it whether or not its item ends up offered (it may fall
// under its size floor): the claim is known before anything is measured. The folders that the
// variables name are not looked inside for it: the places below the caches folder are claimed
// below each folder VariableFolders::cache() may take, and the temporary folder wherever it lies
// (VariableFolders::placedTemporary), so no scan waits for another's walk of them to step around
// what the scans that take from them (the caches' and System Junk's) decide to offer.
class ClaimedPlaces {
public:
    // The places of the claimants up to and including `last`, as they are now. Only places where
    // something exists are kept; the project roots are kept as roots, for what their walk offers.
    static ClaimedPlaces through(Claimant last);

    // True when `location` is, holds or lies inside a place claimed before `rank` (compared as
    // written, with its folder's links resolved, and as another name of the same entry up to the
    // home folder), or the project walk of a root claimed before `rank` offers a place that is,
    // holds or lies inside it.
    bool yields(const std::filesystem::path &location, ClaimRank rank) const;

    // True when `location` is or lies inside a place claimed before `rank`: a walk from there has
    // nothing of its own to find.
    bool isClaimed(const std::filesystem::path &location, ClaimRank rank) const;

    // The places claimed before `rank` strictly below `root`, written as a walk that starts at
    // `root` (through a link, if it is one) reaches them: for it to leave them out.
    std::vector<std::filesystem::path> below(const std::filesystem::path &root, ClaimRank rank) const;

private:
    struct Claim {
        ClaimRank rank;
        // As written, with its folder's links resolved, and that again below the home as written.
        std::vector<std::filesystem::path> forms;
        // A project root: it claims what the project walk offers below it, not all of it.
        bool walked = false;
    };

    void add(ClaimRank rank, const std::filesystem::path &place, const std::filesystem::path &walkedFrom = {});

    std::vector<Claim> claims_;
    // The entries the places name, for another name of one (a case-insensitive file system), with
    // the earliest rank that claims each.
    std::map<std::pair<dev_t, ino_t>, ClaimRank> identities_;
};

} // namespace Scanner
