#include "ui/logic/update/UpdateCheckOutcome.h"

#include <gtest/gtest.h>

namespace {
UpdateCycleResult found(const QString &version, const QString &page, const QString &package)
{
    UpdateItem item;
    item.build = QStringLiteral("57");
    item.displayVersion = version;
    item.releaseNotesURL = QUrl(page);
    item.downloadURL = QUrl(package);
    return {item, std::nullopt};
}

UpdateCycleResult failed(int code, const QString &message)
{
    return {std::nullopt, UpdateError{code, message}};
}
} // namespace

TEST(UpdateCheckOutcome, AFoundReleaseNamesItsVersionAndOffersOnlyAWebPage)
{
    const struct {
        UpdateCycleResult result;
        QString title;
        QString page;
    } cases[] = {
        {found("2.1", "https://example.org/2.1", "https://example.org/s.deb"), "Sorvane 2.1 is available",
         "https://example.org/2.1"},
        {found("2.1", "", "https://example.org/s.deb"), "Sorvane 2.1 is available", "https://example.org/s.deb"},
        // A feed that names no version shows the build; one whose links are not web
        // addresses offers no page at all.
        {found("", "", ""), "Sorvane 57 is available", ""},
        {found("2.1", "file:///etc/passwd", "javascript:alert(1)"), "Sorvane 2.1 is available", ""},
        {found("2.1", "ftp://example.org/2.1", "http://example.org/s.deb"), "Sorvane 2.1 is available",
         "http://example.org/s.deb"},
    };
    for (const auto &c : cases) {
        const UpdateCheckOutcome outcome = describeUpdateCheck(c.result, "2.0");
        EXPECT_EQ(outcome.kind, UpdateCheckOutcome::Kind::found);
        EXPECT_EQ(outcome.title, c.title);
        EXPECT_EQ(outcome.page, QUrl(c.page)) << c.page.toStdString();
        EXPECT_TRUE(outcome.message.contains("You have version 2.0"));
    }
}

TEST(UpdateCheckOutcome, NoUpdateIsUpToDateAndEveryOtherEndIsAFailureWithItsReason)
{
    const UpdateCheckOutcome upToDate = describeUpdateCheck(failed(UpdateError::noUpdateFound, "x"), "");
    EXPECT_EQ(upToDate.kind, UpdateCheckOutcome::Kind::upToDate);
    EXPECT_EQ(upToDate.title, "You're up to date");
    EXPECT_EQ(upToDate.message, "Sorvane dev is the newest version available.");

    const struct {
        UpdateCycleResult result;
        QString message;
    } failures[] = {
        {failed(UpdateError::feedUnreachable, "Host example.org not found"),
         "The update server could not be reached: Host example.org not found"},
        {failed(UpdateError::feedUnreachable, ""), "The update server could not be reached."},
        {failed(UpdateError::feedUnreadable, "The update feed is too large."), "The update feed is too large."},
        {failed(UpdateError::feedUnreadable, ""), "The update feed could not be read."},
        // Neither a release nor an error is no proof of being up to date.
        {UpdateCycleResult{}, "The check ended without an answer. Try again later."},
    };
    for (const auto &f : failures) {
        const UpdateCheckOutcome outcome = describeUpdateCheck(f.result, "2.0");
        EXPECT_EQ(outcome.kind, UpdateCheckOutcome::Kind::failed);
        EXPECT_EQ(outcome.title, "Couldn't check for updates");
        EXPECT_EQ(outcome.message, f.message);
        EXPECT_TRUE(outcome.page.isEmpty());
    }
}
