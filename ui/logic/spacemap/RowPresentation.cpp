/*
 * Decides a row's words, symbols and permitted actions from its entry's state. secondLine() and
 * sizeColumn() test that state in the same order (managed, blocked, unmeasured, measured), so the
 * two always agree; a change to one order must be made in the other. tags() instead adds up every
 * tag that applies. The path checks compare native path text and don't touch the disk, so their
 * arguments must spell paths the same way.
 */
#include "ui/logic/spacemap/RowPresentation.h"

#include "platform/ByteFormat.h"

QString RowPresentation::safetyLabel(Safety safety)
{
    switch (safety) {
    case Safety::safe:
        return QStringLiteral("Safe");
    case Safety::caution:
        return QStringLiteral("Caution");
    case Safety::review:
        return QStringLiteral("Review");
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new level has no label.
    return {};
}

std::vector<RowPresentation::Tag> RowPresentation::tags(const MapNode &node, bool partial,
                                                        std::optional<Safety> cleanable)
{
    std::vector<Tag> result;
    if (node.name.starts_with('.'))
        result.push_back({QStringLiteral("hidden"), Tone::secondary, std::nullopt, QStringLiteral("eye.slash"), {}});
    if (node.blocked)
        result.push_back({QStringLiteral("No access"), Tone::orange, std::nullopt, QStringLiteral("lock.fill"), {}});
    if (node.managedBy) {
        result.push_back({QStringLiteral("Managed by ") + QString::fromStdString(*node.managedBy),
                          Tone::secondary,
                          std::nullopt,
                          QStringLiteral("hand.raised.fill"),
                          {}});
    }
    // A blocked entry already carries "No access" and its size is unknown, so a hint that the real
    // size is larger would make no sense there.
    if (partial && !node.blocked) {
        result.push_back(
            {QStringLiteral("Partly measured"), Tone::orange, std::nullopt,
             QStringLiteral("lock.trianglebadge.exclamationmark"),
             QStringLiteral("Some folders inside are blocked by the system, so the real size is larger.")});
    }
    if (cleanable) {
        result.push_back({QStringLiteral("Cleanable · ") + safetyLabel(*cleanable),
                          Tone::safety,
                          cleanable,
                          QStringLiteral("sparkles"),
                          {}});
    }
    return result;
}

RowPresentation::SecondLine RowPresentation::secondLine(const MapNode &node)
{
    // Managed goes before blocked: an entry that is both names its owner instead of asking for a
    // permission.
    if (node.managedBy) {
        const QString owner = QString::fromStdString(*node.managedBy);
        return {SecondLine::Kind::text, QStringLiteral("Private to ") + owner +
                                            QStringLiteral(". Sorvane never opens it — manage it from the ") + owner +
                                            QStringLiteral(" app.")};
    }
    if (node.blocked) {
        return {
            SecondLine::Kind::text,
            QStringLiteral("The system hasn't given Sorvane permission to read this folder, so its size is unknown.")};
    }
    if (!node.size)
        return {SecondLine::Kind::shimmer, {}};
    return {SecondLine::Kind::bar, {}};
}

RowPresentation::SizeColumn RowPresentation::sizeColumn(const MapNode &node)
{
    // An entry both managed and blocked gets the dash here, so no Allow button appears beside the
    // owner's sentence.
    if (node.managedBy)
        return {SizeColumn::Kind::dash, QStringLiteral("—")};
    if (node.blocked)
        return {SizeColumn::Kind::allow, QStringLiteral("Allow…")};
    if (!node.size)
        return {SizeColumn::Kind::measuring, QStringLiteral("measuring…")};
    return {SizeColumn::Kind::bytes, QString::fromStdString(formatBytes(*node.size))};
}

bool RowPresentation::isPartlyMeasured(const MapNode &node, const std::vector<FolderAccess> &blockedFolders)
{
    if (!node.url)
        return false;
    // The added slash keeps the match at a folder boundary: /a/Lib matches /a/Lib/Mail, but
    // neither /a/Library nor a blocked /a/Lib itself.
    const std::string prefix = node.url->native() + "/";
    for (const FolderAccess &folder : blockedFolders) {
        if (folder.url.native().starts_with(prefix))
            return true;
    }
    return false;
}

bool RowPresentation::canMoveToTrash(const std::filesystem::path &location, const std::filesystem::path &home,
                                     const std::set<std::string> &protectedPaths)
{
    const std::string &path = location.native();
    // With home /home/a, the paths /home/a and /home/ab/x fail and /home/a/x passes unless it is
    // in the set. The set is matched by whole path, so an item below a protected folder isn't held
    // back by it.
    return path.starts_with(home.native() + "/") && !protectedPaths.contains(path);
}

RowPresentation::Menu RowPresentation::menu(const MapNode &node, const std::filesystem::path &home,
                                            const std::set<std::string> &protectedPaths)
{
    if (!node.url)
        return {};
    // The values follow Menu's field order: reveal, copyPath, moveToTrash.
    return {true, true, canMoveToTrash(*node.url, home, protectedPaths)};
}
