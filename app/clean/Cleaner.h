#pragma once

#include "app/clean/AdminBatch.h"
#include "app/clean/CleanEnvironment.h"
#include "app/clean/CleanError.h"
#include "app/clean/CleanFailure.h"
#include "app/clean/CleanResult.h"
#include "core/model/CleanupItem.h"
#include "core/scan/VariableFolders.h"
#include "platform/RunningApplications.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The cleaning engine: removes cleanup items the way each item's action prescribes.
// Stateless; every operation is a plain function.
namespace Cleaner {

class VariableFolderLook;

// Called before each item with (items handled so far, the item's title), and at the end with
// (number of items, "Measuring freed space…"). Called on the cleaning thread.
using Progress = std::function<void(int done, const std::string &title)>;

// The last progress title.
inline constexpr const char *measuringTitle = "Measuring freed space\u2026";
// The pause before the free space is measured again, so the file system can catch up.
inline constexpr std::chrono::nanoseconds settleDelay{1'500'000'000};

// Cleans `items` in order and reports what happened. Blocks the calling (background) thread
// until done; never throws. First one administrator batch for all administrator locations,
// then each item; a failing item is recorded and the run goes on.
CleanResult clean(const std::vector<CleanupItem> &items, bool skipTrash, const Progress &progress,
                  const Environment &environment = Environment::system());

// For the clean of one item: what it took from the folders that variables name (by its id) and
// the clean's look at those folders, which each of those locations passes before the guard.
struct FolderCheck {
    Scanner::VariableFolders::Taken taken = Scanner::VariableFolders::Taken::nothing;
    VariableFolderLook *look = nullptr;
};

// Performs one action; the first failure ends it. Administrator parts do nothing here (the
// batch ran before). Locations moved to the Trash are appended to `into.trashed`. What the item
// took from a variable's folder passes `check`'s look first (clean() gives every item one).
std::optional<CleanFailure> perform(const CleanAction &action, bool skipTrash, CleanResult &into,
                                    const Environment &environment = Environment::system(),
                                    const FolderCheck &check = {});

// Evicts a cloud item, or failing that every regular file below it; succeeds when at least one
// was evicted, else fails with the last error.
std::optional<CleanFailure> evict(const std::filesystem::path &location,
                                  const Environment &environment = Environment::system());

// The text a failed command reports: the tool's file name and its arguments, joined by blanks.
std::string commandText(const std::string &tool, const std::vector<std::string> &args);

// Display names of the running applications that an item names as its blocking application.
std::vector<std::string> runningBlockers(const std::vector<CleanupItem> &items,
                                         const std::vector<RunningApplication> &running = RunningApplications::list());

// Deletes for good what an earlier clean moved to the Trash (only entries of the Trash, each
// with its `.trashinfo`), waits, and reports whether all went and how much space came free.
struct TrashDeletion {
    bool ok = true;
    std::int64_t freed = 0;
};
TrashDeletion deleteFromTrash(const std::vector<std::filesystem::path> &urls,
                              const std::function<void(std::chrono::nanoseconds)> &wait = {});

// The second try when `deleteFromTrash` left something: the same entries once more (never any
// other entry of the Trash), after giving the user back write access to their own read-only
// folders inside them. True when none of them is left.
bool retryDeleteFromTrash(const std::vector<std::filesystem::path> &urls);

} // namespace Cleaner
