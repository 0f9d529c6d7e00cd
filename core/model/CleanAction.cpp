#include "core/model/CleanAction.h"

namespace {
CleanAction withPaths(CleanAction::Kind kind, std::vector<std::filesystem::path> paths)
{
    CleanAction action;
    action.kind = kind;
    action.paths = std::move(paths);
    return action;
}

void collect(const CleanAction &action, std::vector<std::filesystem::path> &out)
{
    switch (action.kind) {
    case CleanAction::Kind::command:
        return;
    case CleanAction::Kind::combo:
        for (const CleanAction &part : action.parts)
            collect(part, out);
        return;
    default:
        out.insert(out.end(), action.paths.begin(), action.paths.end());
    }
}
} // namespace

CleanAction CleanAction::remove(std::vector<std::filesystem::path> paths)
{
    return withPaths(Kind::delete_, std::move(paths));
}
CleanAction CleanAction::trash(std::vector<std::filesystem::path> paths)
{
    return withPaths(Kind::trash, std::move(paths));
}
CleanAction CleanAction::evict(std::vector<std::filesystem::path> paths)
{
    return withPaths(Kind::evict, std::move(paths));
}
CleanAction CleanAction::adminDelete(std::vector<std::filesystem::path> paths)
{
    return withPaths(Kind::adminDelete, std::move(paths));
}

CleanAction CleanAction::command(std::string tool, std::vector<std::string> args)
{
    CleanAction action;
    action.kind = Kind::command;
    action.tool = std::move(tool);
    action.args = std::move(args);
    return action;
}

CleanAction CleanAction::combo(std::vector<CleanAction> parts)
{
    CleanAction action;
    action.kind = Kind::combo;
    action.parts = std::move(parts);
    return action;
}

std::vector<std::filesystem::path> CleanAction::urls() const
{
    std::vector<std::filesystem::path> out;
    collect(*this, out);
    return out;
}
