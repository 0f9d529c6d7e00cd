/*
 * Puts the end of an update check into words. An update in the result wins over an error beside
 * it; next, the error for no update found is reported as being up to date, and whatever remains is
 * a failure. An address from the feed becomes the page only after passing the web address test.
 */
#include "ui/logic/update/UpdateCheckOutcome.h"

#include "ui/logic/settings/VersionText.h"

namespace {
// The feed is read from the network: only web addresses are handed to the desktop, never a
// local file or another scheme a crafted feed might name.
bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

QUrl pageOf(const UpdateItem &item)
{
    // Release notes that fail the test do not end the search: the download address gets its own
    // chance before the empty result.
    if (isWebAddress(item.releaseNotesURL))
        return item.releaseNotesURL;
    if (isWebAddress(item.downloadURL))
        return item.downloadURL;
    return {};
}
} // namespace

UpdateCheckOutcome describeUpdateCheck(const UpdateCycleResult &result, std::string_view runningVersion)
{
    const QString running = shortVersionText(runningVersion);
    UpdateCheckOutcome outcome;
    if (result.update) {
        const UpdateItem &item = *result.update;
        // The build stands in when the feed gives no display version, so the title still has
        // something to name.
        const QString version = item.displayVersion.isEmpty() ? item.build : item.displayVersion;
        outcome.kind = UpdateCheckOutcome::Kind::found;
        outcome.title = QStringLiteral("Sorvane %1 is available").arg(version);
        outcome.page = pageOf(item);
        // Reads the page, so it has to come after the assignment above.
        outcome.message =
            outcome.page.isEmpty()
                ? QStringLiteral("You have version %1. The update feed names no page to get it from.").arg(running)
                : QStringLiteral("You have version %1. Get the new version from its download page.").arg(running);
        return outcome;
    }
    // This error code is an answer, not a failure, and has to be caught before the failure wording
    // below.
    if (result.error && result.error->code == UpdateError::noUpdateFound) {
        outcome.kind = UpdateCheckOutcome::Kind::upToDate;
        outcome.title = QStringLiteral("You're up to date");
        outcome.message = QStringLiteral("Sorvane %1 is the newest version available.").arg(running);
        return outcome;
    }
    outcome.kind = UpdateCheckOutcome::Kind::failed;
    outcome.title = QStringLiteral("Couldn't check for updates");
    // An unreachable feed keeps its own sentence with any reported detail appended; for other
    // errors a reported message is shown as it is.
    if (!result.error)
        outcome.message = QStringLiteral("The check ended without an answer. Try again later.");
    else if (result.error->code == UpdateError::feedUnreachable)
        outcome.message = result.error->message.isEmpty()
                              ? QStringLiteral("The update server could not be reached.")
                              : QStringLiteral("The update server could not be reached: %1").arg(result.error->message);
    else if (result.error->message.isEmpty())
        outcome.message = QStringLiteral("The update feed could not be read.");
    else
        outcome.message = result.error->message;
    return outcome;
}
