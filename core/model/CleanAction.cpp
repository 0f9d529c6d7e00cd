#include "core/model/CleanAction.h"
#include "core/model/HashCombine.h"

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

std::size_t std::hash<CleanAction>::operator()(const CleanAction &action) const noexcept
{
    std::size_t h = static_cast<std::size_t>(action.kind);
    hashCombine(h, action.paths.size());
    for (const std::filesystem::path &path : action.paths)
        hashCombine(h, std::hash<std::string>()(path.native()));
    hashCombine(h, std::hash<std::string>()(action.tool));
    hashCombine(h, action.args.size());
    for (const std::string &arg : action.args)
        hashCombine(h, std::hash<std::string>()(arg));
    hashCombine(h, action.parts.size());
    for (const CleanAction &part : action.parts)
        hashCombine(h, (*this)(part));
    return h;
}
