#include "ui/logic/text/Duration.h"
#include "ui/logic/text/RelativeDate.h"

#include <gtest/gtest.h>
#include <limits>

TEST(RelativeDate, WordsForEveryDistance)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const struct {
        qint64 secondsAgo;
        const char *text;
    } cases[] = {
        {0, "now"},
        {59, "now"},
        {60, "1 minute ago"},
        {5 * 60 + 30, "5 minutes ago"},
        {3'600, "1 hour ago"},
        {23 * 3'600 + 3'599, "23 hours ago"},
        {86'400, "yesterday"},
        {2 * 86'400, "2 days ago"},
        {6 * 86'400, "6 days ago"},
        {7 * 86'400, "last week"},
        {20 * 86'400, "2 weeks ago"},
        {30 * 86'400, "last month"},
        {95 * 86'400, "3 months ago"},
        {365 * 86'400, "last year"},
        {800 * 86'400, "2 years ago"},
        {-5 * 60, "in 5 minutes"},
        {-86'400, "tomorrow"},
        {-9 * 86'400, "next week"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(relativeDate(now.addSecs(-c.secondsAgo), now).toStdString(), c.text) << c.secondsAgo;
    EXPECT_EQ(relativeDate(QDateTime(), now), "");
}

TEST(Duration, AbbreviatedUnitsAndTheUptimeRule)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double seconds;
        const char *text;
    } cases[] = {
        {0, "0m"},
        {59, "0m"},
        {45 * 60, "45m"},
        {3 * 3'600, "3h"},
        {5 * 3'600 + 3 * 60, "5h 3m"},
        {86'400, "24h"}, // exactly one day is not above a day
        {86'401, "1d"},
        {2 * 86'400 + 5 * 3'600 + 59 * 60, "2d 5h"},
        {-1, ""},
        {nan, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(uptimeDuration(c.seconds).toStdString(), c.text) << c.seconds;
    EXPECT_EQ(abbreviatedDuration(3 * 86'400, DurationUnits::hoursMinutes), "72h");
}
