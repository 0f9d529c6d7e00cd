#include "app/clean/CleanGuard.h"
#include "app/clean/Cleaner.h"
#include "app/clean/LocationFailure.h"
#include "app/clean/VariableFolderLook.h"
#include "platform/HomeWay.h"
#include "platform/MountTable.h"
#include "platform/PlacedEntry.h"
#include "platform/Trash.h"

#include <cerrno>

namespace fs = std::filesystem;

namespace {

using Place = Cleaner::GuardVerdict::Place;

// One allowed location: the way to it opened from its place's folder through descriptors (below
// the home folder and in the temporary folder by HomeWay's rule, which the scan offered it by),
// the rules checked again on what was opened, then removed or moved relative to the open
// folder. Gives a failure, or none when it is done or was already gone when it was opened.
// `mounts` is the mount table read when the action began, read again once it has changed.
//
// The entry as it was opened (PlacedEntry::seen) is what the clean takes: right before the
// removal or the move, the way to it and the entry itself must still be the ones that were
// opened. A link or another folder put in its place, or the entry moved away, fails as changed
// since the scan, so that nothing that still lies elsewhere is reported as freed, the same in
// both modes.
std::optional<Cleaner::CleanFailure> act(const fs::path &location, const Cleaner::GuardVerdict &verdict, bool toTrash,
                                         const Cleaner::GuardFacts &facts, MountTable &mounts, CleanResult &into,
                                         const Cleaner::Environment &environment)
{
    auto checkpoint = [&](Cleaner::Checkpoint at) {
        if (environment.checkpoint)
            environment.checkpoint(at, location);
    };
    const fs::path given = Cleaner::standardised(location);
    std::error_code error;
    const auto entry = verdict.place == Place::applications
                           ? PlacedEntry::open(verdict.root, verdict.acted, error)
                           : HomeWay::openBelowResolved(verdict.root, verdict.acted, mounts, error);
    if (!entry) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            return std::nullopt; // nothing there: skipped, as a missing location is
        return Cleaner::locationFailure(error, given);
    }
    if (auto failure = Cleaner::checkOpened(verdict, entry->seen(), facts))
        return failure;
    // Something mounted since the table was read, below the entry too, breaks the rule: the entry
    // is checked again against the table as it is now. (The kernel's own marks, which the removal
    // and the move check folder by folder, see a mount at any moment; the table is what tells of
    // one deep inside a folder before anything in it is touched.)
    const auto mountedSince = [&]() -> std::error_code {
        if (verdict.place == Place::applications || !mounts.changed())
            return {};
        mounts = MountTable::current();
        return HomeWay::checkEntry(entry->folder(), entry->name(), mounts);
    };

    if (toTrash) {
        if (!(error = mountedSince())) {
            std::optional<fs::path> stranded;
            const Trash::MoveCheckpoints moments{[&] { checkpoint(Cleaner::Checkpoint::beforeTrashMove); },
                                                 [&] { checkpoint(Cleaner::Checkpoint::afterTrashMove); }};
            const auto trashed = Trash::moveToTrash(*entry, given, mounts, error, stranded, moments);
            if (trashed)
                into.trashed.push_back(*trashed);
            // Not freed and not where it was: the user is told where it lies (it is not listed
            // among what the clean moved, so freeing the Trash leaves it alone).
            if (stranded)
                return Cleaner::CleanError::leftInTrash(given.native(), stranded->native());
        }
    } else {
        checkpoint(Cleaner::Checkpoint::beforeRemoval);
        if (!(error = entry->stillInPlace()) && !(error = mountedSince()))
            error = environment.remove ? environment.remove(*entry) : std::make_error_code(std::errc::not_supported);
    }
    // A link or a mount put on the way since the check, another entry in the location's place or
    // none, or a mount or new entries met inside it while it was taken: it is no longer what was
    // offered.
    if (error)
        return Cleaner::locationFailure(HomeWay::wayError(error), given);
    return std::nullopt;
}

// A failure of one location among several that the action goes on past: the system's error
// alone would not say which of them failed.
Cleaner::CleanFailure named(Cleaner::CleanFailure failure, const fs::path &location)
{
    if (const std::error_code *error = failure.systemError())
        return Cleaner::CleanError::failedAt(Cleaner::standardised(location).native(), error->message());
    return failure;
}

// Each location through the guard, then removed for good or moved to the Trash as given. The
// first failure ends the action, except in the private temporary folder: its entries are
// unrelated leftovers of different programs, so one that cannot go does not keep the others,
// and the first failure is given once all were tried.
std::optional<Cleaner::CleanFailure> removeAll(const std::vector<fs::path> &locations, bool toTrash, CleanResult &into,
                                               const Cleaner::Environment &environment,
                                               const Cleaner::FolderCheck &check)
{
    // Read once for the action: at the moment of the clean, not of the scan.
    const Cleaner::GuardFacts facts = locations.empty() ? Cleaner::GuardFacts() : Cleaner::GuardFacts::current();
    MountTable mounts = locations.empty() ? MountTable() : MountTable::current();
    std::optional<Cleaner::CleanFailure> first;
    for (const fs::path &location : locations) {
        // What the scan took from a folder that a variable names is taken only while the folder
        // is still what the scan took it for (the clean's look at it); the rest meets the guard.
        std::optional<Cleaner::GuardVerdict> doubted;
        if (check.look)
            doubted = check.look->check(check.taken, location);
        const Cleaner::GuardVerdict verdict = doubted ? *doubted : Cleaner::guard(location, facts);
        std::optional<Cleaner::CleanFailure> failure;
        switch (verdict.kind) {
        case Cleaner::GuardVerdict::Kind::missing:
        case Cleaner::GuardVerdict::Kind::excluded:
            continue;
        case Cleaner::GuardVerdict::Kind::refused:
            failure = verdict.failure;
            break;
        case Cleaner::GuardVerdict::Kind::allowed:
            failure = act(location, verdict, toTrash, facts, mounts, into, environment);
            break;
        }
        if (!failure)
            continue;
        if (verdict.place != Place::temporary)
            return failure;
        if (!first)
            first = named(std::move(*failure), location);
    }
    return first;
}

} // namespace

std::string Cleaner::commandText(const std::string &tool, const std::vector<std::string> &args)
{
    std::string text = fs::path(tool).filename().native();
    for (const std::string &a : args)
        text += " " + a;
    return text;
}

std::optional<Cleaner::CleanFailure> Cleaner::perform(const CleanAction &action, bool skipTrash, CleanResult &into,
                                                      const Environment &environment, const FolderCheck &check)
{
    switch (action.kind) {
    case CleanAction::Kind::delete_:
        return removeAll(action.paths, false, into, environment, check);
    case CleanAction::Kind::trash:
        return removeAll(action.paths, !skipTrash, into, environment, check);
    case CleanAction::Kind::evict:
        for (const fs::path &location : action.paths) {
            if (auto failure = evict(location, environment))
                return failure;
        }
        return std::nullopt;
    case CleanAction::Kind::command: {
        const std::optional<std::string> output =
            environment.runTool ? environment.runTool(action.tool, action.args) : std::nullopt;
        if (!output)
            return CleanError::commandFailed(commandText(action.tool, action.args));
        return std::nullopt;
    }
    case CleanAction::Kind::adminDelete:
        return std::nullopt; // the administrator batch removed these before the items
    case CleanAction::Kind::combo:
        for (const CleanAction &part : action.parts) {
            if (auto failure = perform(part, skipTrash, into, environment, check))
                return failure;
        }
        return std::nullopt;
    }
    return std::nullopt;
}
