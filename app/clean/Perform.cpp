#include "app/clean/CleanGuard.h"
#include "app/clean/Cleaner.h"
#include "platform/PlacedEntry.h"
#include "platform/Trash.h"
#include "platform/TrashFolders.h"
#include "platform/TrashLocation.h"

namespace fs = std::filesystem;

namespace {

std::optional<Cleaner::CleanFailure> trashFailure(const std::error_code &error)
{
    if (error == TrashFolders::misplaced())
        return Cleaner::CleanError::trashMisplaced(TrashLocation::folder().value_or("").native());
    if (error == TrashFolders::unavailable())
        return Cleaner::CleanError::noTrash();
    return error ? error : std::make_error_code(std::errc::io_error);
}

// One allowed location: the way to it opened from its place's folder through descriptors, the
// rules checked again on what was opened, then removed or moved relative to the open folder.
// Gives a failure, or none when it is done or turned out to be gone.
std::optional<Cleaner::CleanFailure> act(const fs::path &location, const Cleaner::GuardVerdict &verdict, bool toTrash,
                                         CleanResult &into, const Cleaner::Environment &environment)
{
    auto checkpoint = [&](Cleaner::Checkpoint at) {
        if (environment.checkpoint)
            environment.checkpoint(at, location);
    };
    std::error_code error;
    const auto entry = PlacedEntry::open(verdict.root, verdict.acted, error);
    if (!entry)
        return error; // a link or a mount on the way, or the way is gone: the system's words
    bool gone = false;
    if (auto failure = Cleaner::checkOpened(verdict, entry->folder(), entry->name(), gone))
        return failure;
    if (gone)
        return std::nullopt;

    if (toTrash) {
        const auto trashed = Trash::moveToTrash(*entry, Cleaner::standardised(location), error,
                                                [&] { checkpoint(Cleaner::Checkpoint::beforeTrashMove); });
        if (!trashed)
            return trashFailure(error);
        into.trashed.push_back(*trashed);
        return std::nullopt;
    }
    checkpoint(Cleaner::Checkpoint::beforeRemoval);
    if ((error = entry->stillInPlace()))
        return error;
    error = environment.remove ? environment.remove(*entry) : std::make_error_code(std::errc::not_supported);
    if (error)
        return error;
    return std::nullopt;
}

// Each location through the guard, then removed for good or moved to the Trash as given.
std::optional<Cleaner::CleanFailure> removeAll(const std::vector<fs::path> &locations, bool toTrash, CleanResult &into,
                                               const Cleaner::Environment &environment)
{
    for (const fs::path &location : locations) {
        const Cleaner::GuardVerdict verdict = Cleaner::guard(location);
        switch (verdict.kind) {
        case Cleaner::GuardVerdict::Kind::missing:
        case Cleaner::GuardVerdict::Kind::excluded:
            continue;
        case Cleaner::GuardVerdict::Kind::refused:
            return *verdict.failure;
        case Cleaner::GuardVerdict::Kind::allowed:
            break;
        }
        if (auto failure = act(location, verdict, toTrash, into, environment))
            return failure;
    }
    return std::nullopt;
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
                                                      const Environment &environment)
{
    switch (action.kind) {
    case CleanAction::Kind::delete_:
        return removeAll(action.paths, false, into, environment);
    case CleanAction::Kind::trash:
        return removeAll(action.paths, !skipTrash, into, environment);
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
            if (auto failure = perform(part, skipTrash, into, environment))
                return failure;
        }
        return std::nullopt;
    }
    return std::nullopt;
}
