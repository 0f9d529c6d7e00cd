/*
 * Checks which names and folders count as packages, and how broken UTF-8 is repaired. A package
 * needs both a known extension and a real folder, so the extension is tested on bare names first
 * and then on entries in a fixture home.
 */
#include "platform/Package.h"
#include "platform/Utf8.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>

TEST(Package, ExtensionDecides)
{
    // Letter case is ignored and the last extension decides, so "x.app.zip" is no package.
    EXPECT_TRUE(Package::hasPackageExtension("Foo Studio.app"));
    EXPECT_TRUE(Package::hasPackageExtension("Build.APP"));
    EXPECT_TRUE(Package::hasPackageExtension("Lib.photoslibrary"));
    EXPECT_TRUE(Package::hasPackageExtension("App.xcodeproj"));
    EXPECT_FALSE(Package::hasPackageExtension("app"));
    EXPECT_FALSE(Package::hasPackageExtension("notes.txt"));
    EXPECT_FALSE(Package::hasPackageExtension("x."));
    EXPECT_FALSE(Package::hasPackageExtension("x.app.zip"));
}

TEST(Package, OnlyFoldersArePackages)
{
    FixtureHome home;
    home.mkdir("Tool.app/Contents");
    home.writeFile("file.app", 10);
    // The target is a real package, so the link is refused for being a link.
    home.symlink("link.app", home / "Tool.app");
    home.mkdir("plain");
    EXPECT_TRUE(Package::isPackage(home / "Tool.app"));
    EXPECT_FALSE(Package::isPackage(home / "file.app"));
    EXPECT_FALSE(Package::isPackage(home / "link.app"));
    EXPECT_FALSE(Package::isPackage(home / "plain"));
    EXPECT_FALSE(Package::isPackage(home / "missing.app"));
}

TEST(Utf8, RepairsInvalidSequences)
{
    const std::string r = "\xEF\xBF\xBD";
    // A sequence cut short gives one replacement for the bytes that fitted so far. Bytes that
    // can't begin or continue a character are replaced singly, so the three surrogate bytes give
    // three. The explicit length 3 keeps the zero byte in the string.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a" + r + "b"},
        {"\xC3", r}, // cut short at the end
        {"\xE2\x80"
         "x",
         r + "x"},                   // cut short before a plain byte
        {"\xC0\xAF", r + r},         // overlong
        {"\xED\xA0\x80", r + r + r}, // surrogate
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(Utf8::repaired(in), out);
}
