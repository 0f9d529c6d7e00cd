#include "app/update/UpdateFeed.h"
#include "app/update/FeedParameters.h"
#include "app/update/OsVersion.h"
#include "platform/OsRelease.h"

#include <gtest/gtest.h>

namespace {

QByteArray feed(const QByteArray &items)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:s="https://sorvane.app/xmlns/update"><channel><title>Sorvane</title>)" +
           items + "</channel></rss>";
}

QByteArray item(const QByteArray &build, const QByteArray &version, const QByteArray &channel = {})
{
    QByteArray text = "<item><title>Sorvane " + version + "</title><s:build>" + build + "</s:build><s:version>" +
                      version + "</s:version>";
    if (!channel.isEmpty())
        text += "<s:channel>" + channel + "</s:channel>";
    return text + "<enclosure url=\"https://example.org/sorvane_" + version + ".deb\" length=\"1\"/></item>";
}

} // namespace

TEST(OsVersion, ReadsNameAndVersionNumbers)
{
    struct Case {
        const char *text;
        const char *name;
        const char *full;
        const char *majorMinor;
    };
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n", "Debian GNU/Linux", "12.0.0", "12.0"},
        {"NAME='Ubuntu'\nVERSION_ID=22.04\n", "Ubuntu", "22.4.0", "22.4"},
        {"# comment\nNAME=\"Fancy \\\"OS\\\"\"\r\nVERSION_ID=\"14.5.1\"\r\n", "Fancy \"OS\"", "14.5.1", "14.5"},
        // Debian testing has no VERSION_ID; rolling releases carry dates or words.
        {"NAME=\"Debian GNU/Linux\"\nVERSION_CODENAME=trixie\n", "Debian GNU/Linux", "0.0.0", "0.0"},
        {"NAME=Arch\nVERSION_ID=rolling\n", "Arch", "0.0.0", "0.0"},
        {"", "Linux", "0.0.0", "0.0"},
    };
    for (const Case &c : cases) {
        const OsVersion os = osVersionFrom(OsRelease::parse(c.text));
        EXPECT_EQ(os.name, c.name) << c.text;
        EXPECT_EQ(os.full(), c.full) << c.text;
        EXPECT_EQ(os.majorMinor(), c.majorMinor) << c.text;
    }
    EXPECT_EQ(readOsVersion("/nonexistent/os-release").full(), "0.0.0");
}

TEST(FeedParameters, OsSourceAndNewOnlyUntilCounted)
{
    OsVersion os;
    os.major = 14;
    os.minor = 5;
    os.patch = 1;
    using P = std::vector<FeedParameter>;
    EXPECT_EQ(feedParameters(os, true, false, false), (P{{"os", "14.5"}, {"src", "pkg"}, {"new", "1"}}));
    EXPECT_EQ(feedParameters(os, false, false, false), (P{{"os", "14.5"}, {"src", "tar"}, {"new", "1"}}));
    EXPECT_EQ(feedParameters(os, true, true, false), (P{{"os", "14.5"}, {"src", "pkg"}}));
    EXPECT_EQ(feedParameters(os, true, false, true), (P{{"os", "14.5"}, {"src", "pkg"}}));
}

TEST(CompareVersions, NumbersByValueReleasesAbovePreReleases)
{
    const std::tuple<const char *, const char *, int> cases[] = {
        {"1.10", "1.9", 1},
        {"2", "2.0", 0},
        {"2", "2.0.1", -1},
        {"2.1", "2.1", 0},
        {"2.1", "2.1b1", 1},
        {"2.1b2", "2.1b1", 1},
        {"2.1.1", "2.1b9", 1},
        {"0010", "9", 1},
        {"45", "45", 0},
        {"1.0-rc1", "1.0", -1},
        {"99999999999999999999", "99999999999999999998", 1},
    };
    for (const auto &[a, b, order] : cases) {
        EXPECT_EQ(compareVersions(a, b), order) << a << " vs " << b;
        EXPECT_EQ(compareVersions(b, a), -order) << b << " vs " << a;
    }
}

TEST(UpdateFeed, ReadsItemsWhateverThePrefix)
{
    const auto items =
        parseUpdateFeed(feed(item("42", "2.1") + item("43", "2.2b1", "beta") + "<item><title>no build</title></item>" +
                             "<item><s:build> 40 </s:build><link>https://example.org/n</link></item>"));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].build, "42");
    EXPECT_EQ((*items)[0].displayVersion, "2.1");
    EXPECT_EQ((*items)[0].title, "Sorvane 2.1");
    EXPECT_EQ((*items)[0].downloadURL, QUrl("https://example.org/sorvane_2.1.deb"));
    EXPECT_TRUE((*items)[0].channel.isEmpty());
    EXPECT_EQ((*items)[1].channel, "beta");
    // Without a display version the build stands in.
    EXPECT_EQ((*items)[2].displayVersion, "40");
    EXPECT_EQ((*items)[2].releaseNotesURL, QUrl("https://example.org/n"));

    // Elements of another namespace with the same local names are not ours.
    const auto foreign =
        parseUpdateFeed(R"(<rss xmlns:o="urn:other"><channel><item><o:build>99</o:build></item></channel></rss>)");
    ASSERT_TRUE(foreign);
    EXPECT_TRUE(foreign->empty());
}

TEST(UpdateFeed, RefusesWhatIsNotAFeed)
{
    for (const QByteArray &text : {QByteArray(), QByteArray("<html><body>Not found</body></html>"),
                                   QByteArray("{\"json\": true}"), feed(item("42", "2.1")).left(120)})
        EXPECT_FALSE(parseUpdateFeed(text)) << text.constData();
    EXPECT_TRUE(parseUpdateFeed(feed({})));
}

TEST(UpdateFeed, NewestOfAnAllowedChannelWhenNewerThanThisBuild)
{
    const auto items = *parseUpdateFeed(
        feed(item("41", "2.0") + item("50", "3.0b1", "beta") + item("44", "2.2") + item("49", "3.0a1", "alpha")));
    const auto stable = newestUpdate(items, {}, "7");
    ASSERT_TRUE(stable);
    EXPECT_EQ(stable->displayVersion, "2.2");
    const auto beta = newestUpdate(items, {"beta"}, "7");
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->displayVersion, "3.0b1");

    EXPECT_FALSE(newestUpdate(items, {}, "44"));
    EXPECT_FALSE(newestUpdate(items, {}, "100"));
    EXPECT_FALSE(newestUpdate({}, {"beta"}, "1"));
}
