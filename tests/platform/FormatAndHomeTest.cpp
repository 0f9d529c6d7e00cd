/*
 * Checks how byte counts are written for people and how the home folder is found and shortened to
 * "~". The home tests build a FixtureHome and then read paths back through Home, several after
 * pointing HOME somewhere else with setenv. Home must therefore follow the variable as it stands
 * at the time of the call, and a value kept from an earlier call would fail them.
 */
#include "platform/ByteFormat.h"
#include "platform/Home.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>

TEST(ByteFormat, FileStyleTable)
{
    // Units are powers of 1000, and rounding may carry into the next unit: 999'999 is 1000 KB once
    // rounded, so it is written "1 MB". KB has no decimals (1'499 gives 1, 1'500 gives 2), while
    // trailing zeros are dropped from MB and GB.
    const std::pair<std::int64_t, const char *> cases[] = {
        {0, "Zero KB"},          {1, "1 byte"},
        {999, "999 bytes"},      {1'000, "1 KB"},
        {1'499, "1 KB"},         {1'500, "2 KB"},
        {999'999, "1 MB"},       {1'500'000, "1.5 MB"},
        {2'000'000, "2 MB"},     {999'999'999, "1 GB"},
        {1'000'000'000, "1 GB"}, {2'340'000'000, "2.34 GB"},
        {2'000'000'000, "2 GB"}, {1'000'000'000'000, "1 TB"},
        {-1'500'000, "-1.5 MB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(formatBytes(bytes), text) << bytes;
}

TEST(Home, AbbreviatesOnlyAtAFolderBoundary)
{
    FixtureHome home;
    const std::string h = home.path().native();
    EXPECT_EQ(Home::abbreviate(home.path()), "~");
    EXPECT_EQ(Home::abbreviate(home.path() / "Library/Caches"), "~/Library/Caches");
    // A sibling that merely begins with the home's text, such as home2, must stay as it is.
    EXPECT_EQ(Home::abbreviate(h + "2/x"), h + "2/x");
    EXPECT_EQ(Home::abbreviate("/opt/homebrew"), "/opt/homebrew");
    EXPECT_EQ(Home::expandTilde("~/a"), h + "/a");
    EXPECT_EQ(Home::expandTilde("~"), h);
    EXPECT_EQ(Home::expandTilde("~other/a"), "~other/a");
}

TEST(Home, TakesAnAbsoluteHomeWithoutTrailingSlash)
{
    FixtureHome home;
    setenv("HOME", (home.path().native() + "/").c_str(), 1);
    EXPECT_EQ(Home::path(), home.path());
    setenv("HOME", "relative/home", 1);
    EXPECT_TRUE(Home::path().is_absolute());
}

TEST(Home, ResolvedFollowsAHomeReachedThroughALink)
{
    FixtureHome home;
    const auto link = home.root() / "linked-home";
    std::filesystem::create_symlink(home.path(), link);
    setenv("HOME", link.c_str(), 1);
    EXPECT_EQ(Home::path(), link);
    EXPECT_EQ(Home::resolved(), std::filesystem::canonical(home.path()));
}

TEST(Home, AbbreviatesEveryOccurrence)
{
    FixtureHome home;
    const std::string h = home.path().native();
    EXPECT_EQ(Home::abbreviateEverywhere(h + "/Downloads/a.bin"), "~/Downloads/a.bin");
    EXPECT_EQ(Home::abbreviateEverywhere(h + "/Documents" + h + "/a"), "~/Documents~/a");
    EXPECT_EQ(Home::abbreviateEverywhere("/opt/data"), "/opt/data");
    // With "/" as the home, a plain text replacement would turn the slashes of "/opt/data" into
    // "~".
    setenv("HOME", "/", 1);
    EXPECT_EQ(Home::abbreviateEverywhere("/opt/data"), "/opt/data");
}
