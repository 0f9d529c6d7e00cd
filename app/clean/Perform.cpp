#include "app/clean/CleanGuard.h"
#include "app/clean/Cleaner.h"
#include "platform/Trash.h"

namespace fs = std::filesystem;

namespace {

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
        if (toTrash) {
            std::error_code error;
            const auto trashed = Trash::moveToTrash(location, error);
            if (!trashed)
                return error ? error : std::make_error_code(std::errc::io_error);
            into.trashed.push_back(*trashed);
        } else {
            const std::error_code error =
                environment.remove ? environment.remove(location) : std::make_error_code(std::errc::not_supported);
            if (error)
                return error;
        }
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
