/*
 * Checks that XML and binary property lists are read into the same typed values, and that input
 * which is broken, hostile in depth or not a regular file gives no value instead of a crash or a
 * stall. Most samples are built in memory and go to parse, while others are written into a fixture
 * home and go through readFile. The helpers write nested lists by hand, since cycles and
 * references past the end have to be placed byte by byte.
 */
#include "platform/PropertyList.h"
#include "support/AppBundles.h"
#include "support/FixtureHome.h"

#include <plist/plist.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

const char *const xmlSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>Device Name</key><string>Ann’s iPhone</string>
  <key>Last Backup Date</key><date>2024-03-05T10:20:30Z</date>
  <key>Count</key><integer>-7</integer>
  <key>Ratio</key><real>0.5</real>
  <key>Flag</key><true/>
  <key>List</key><array><string>a</string><integer>2</integer></array>
  <key>Nested</key><dict><key>Inner</key><string>x</string></dict>
</dict>
</plist>
)";

// Drops any finer ticks of the clock so that dates compare as whole Unix seconds.
std::int64_t unixSeconds(PropertyList::Date date)
{
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

} // namespace

TEST(PropertyList, ReadsEveryXmlValueType)
{
    const auto list = PropertyList::parse(xmlSample);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->isDictionary());
    // Keys keep the order of the document; sorted by name, "Count" would come first.
    EXPECT_EQ(list->keys().front(), "Device Name");
    EXPECT_EQ(list->string("Device Name"), "Ann’s iPhone");
    ASSERT_TRUE(list->date("Last Backup Date"));
    EXPECT_EQ(unixSeconds(*list->date("Last Backup Date")), 1'709'634'030); // 2024-03-05 10:20:30 UTC
    EXPECT_EQ(list->find("Count")->asInteger(), -7);
    EXPECT_EQ(list->find("Ratio")->asReal(), 0.5);
    EXPECT_EQ(list->find("Flag")->asBoolean(), true);
    ASSERT_EQ(list->find("List")->items().size(), 2u);
    EXPECT_EQ(list->find("List")->items()[1].asInteger(), 2);
    EXPECT_EQ(list->find("Nested")->string("Inner"), "x");
    // Wrong types give none rather than a converted value.
    EXPECT_FALSE(list->string("Count"));
    EXPECT_FALSE(list->date("Device Name"));
    EXPECT_FALSE(list->string("Missing"));
}

TEST(PropertyList, ReadsABinaryFileLikeItsXmlForm)
{
    FixtureHome home;
    const PlistStrings values = {{"CFBundleIdentifier", "com.maker.Tool"}, {"CFBundleName", "Tool"}};
    writeStringPlist(home / "xml.plist", values, PlistFormat::xml);
    writeStringPlist(home / "binary.plist", values, PlistFormat::binary);

    const auto xml = PropertyList::readFile(home / "xml.plist");
    const auto binary = PropertyList::readFile(home / "binary.plist");
    ASSERT_TRUE(xml);
    ASSERT_TRUE(binary);
    EXPECT_EQ(binary->string("CFBundleIdentifier"), "com.maker.Tool");
    EXPECT_EQ(binary->string("CFBundleName"), "Tool");
    // Equal key counts show that neither form loses or adds an entry.
    EXPECT_EQ(xml->keys().size(), binary->keys().size());
}

TEST(PropertyList, BinaryDatesCountFromTheYear2001)
{
    plist_t dictionary = plist_new_dict();
    // The library counts this date from 1 January 2001, which is 978'307'200 in Unix time. One day
    // later must therefore read as 978'393'600, and a reader that forgot the shift would land in
    // January 1970.
    plist_dict_set_item(dictionary, "When", plist_new_date(86'400, 0)); // 2 January 2001
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(dictionary, &bytes, &length);
    plist_free(dictionary);
    // The buffer is freed before the list is read, so the parsed list must not point into the
    // bytes it came from.
    const auto list = PropertyList::parse(std::string_view(bytes, length));
    free(bytes);
    ASSERT_TRUE(list && list->date("When"));
    EXPECT_EQ(unixSeconds(*list->date("When")), 978'307'200 + 86'400);
}

TEST(PropertyList, RefusesWhatIsNoPropertyList)
{
    FixtureHome home;
    EXPECT_FALSE(PropertyList::readFile(home / "missing.plist"));
    EXPECT_FALSE(PropertyList::readFile(home.mkdir("folder.plist")));
    home.writeText("empty.plist", "");
    EXPECT_FALSE(PropertyList::readFile(home / "empty.plist"));
    home.writeText("garbage.plist", "this is not a property list");
    EXPECT_FALSE(PropertyList::readFile(home / "garbage.plist"));
    // The signature is right, but the file is 28 bytes long, too short for the 8-byte header and
    // 32-byte trailer of a binary list.
    home.writeText("cut.plist", std::string("bplist00") + std::string(20, '\xff'));
    EXPECT_FALSE(PropertyList::readFile(home / "cut.plist"));
    // A pipe with no writer must not stall the reader.
    ASSERT_EQ(mkfifo((home / "pipe.plist").c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, so a reader that blocks would hang
    // here rather than fail.
    EXPECT_FALSE(PropertyList::readFile(home / "pipe.plist"));
}

TEST(PropertyList, NeverReadsAnExternalEntity)
{
    FixtureHome home;
    home.writeText("secret.txt", "SECRET");
    const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY x SYSTEM \"file://" +
                             (home / "secret.txt").native() +
                             "\">]>\n<plist version=\"1.0\"><dict><key>k</key><string>&x;</string></dict></plist>\n";
    const auto list = PropertyList::parse(text);
    // Refusing the whole text and reading it with the entity left out are both accepted. What
    // counts is that the file's contents do not appear in the value.
    if (list) {
        const auto value = list->string("k");
        EXPECT_TRUE(!value || value->find("SECRET") == std::string::npos);
    }
}

namespace {

std::string nestedXml(int levels)
{
    // The array tags in the entity declaration and in the comment are not elements and are never
    // closed. Depth counted from the raw text would be wrong, as just the arrays added by the loop
    // are real.
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [ <!ENTITY x \"<array>\"> ]>\n"
                       "<plist version=\"1.0\"><!-- <array><array> -->";
    for (int i = 0; i < levels; ++i)
        text += "<array>";
    text += "<string>deep</string>";
    for (int i = 0; i < levels; ++i)
        text += "</array>";
    return text + "</plist>\n";
}

void appendBigEndian(std::string &out, std::uint64_t value, int size)
{
    // Highest byte first: 260 in 4 bytes becomes 00 00 01 04.
    for (int k = size - 1; k >= 0; --k)
        out.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// A binary list of `levels` arrays, each holding the next; the last one holds `lastRef`
// (none: it is empty), which lets a test point it back up to make a cycle.
std::string nestedBinary(std::uint64_t levels, std::optional<std::uint64_t> lastRef = std::nullopt)
{
    std::string out = "bplist00";
    std::vector<std::uint64_t> offsets;
    for (std::uint64_t i = 0; i < levels; ++i) {
        // An object's offset is noted before its bytes are added. For 3 levels and no lastRef the
        // objects start at 8, 13 and 18, and the offset table at 19.
        offsets.push_back(out.size());
        const bool last = i + 1 == levels;
        if (last && !lastRef) {
            // An array marker carries its count in the low four bits: A0 is an empty array, and A1
            // an array of one whose reference follows.
            out.push_back(static_cast<char>(0xA0));
        } else {
            out.push_back(static_cast<char>(0xA1));
            // References are object numbers, not byte offsets. Four bytes leave room for the
            // 200,000 levels used below, where two would end at 65,535.
            appendBigEndian(out, last ? *lastRef : i + 1, 4);
        }
    }
    const std::uint64_t table = out.size();
    for (std::uint64_t offset : offsets)
        appendBigEndian(out, offset, 4);
    // The trailer is 32 bytes: six zeros, the two sizes, then the number of objects, the number of
    // the top object (0, the outermost array) and the offset of the table.
    out.append(6, '\0');
    out.push_back(4); // offset size
    out.push_back(4); // reference size
    appendBigEndian(out, levels, 8);
    appendBigEndian(out, 0, 8);
    appendBigEndian(out, table, 8);
    return out;
}

} // namespace

TEST(PropertyList, DeepNestingIsUnreadableInsteadOfOverflowingTheStack)
{
    FixtureHome home;
    struct Case {
        const char *name;
        std::string bytes;
        bool readable;
    };
    // Each deep or broken form has a shallow partner built by the same helper, so a refusal comes
    // from the depth or the bad reference and not from a mistake in the helper. In the cycle the
    // third array points back to the first, and 99 names an object where there are just three.
    const std::vector<Case> cases{
        {"xml, shallow", nestedXml(100), true},
        {"xml, 200,000 levels", nestedXml(200'000), false},
        {"binary, shallow", nestedBinary(100), true},
        {"binary, 200,000 levels", nestedBinary(200'000), false},
        {"binary, a cycle", nestedBinary(3, 0), false},
        {"binary, a reference past the end", nestedBinary(3, 99), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PropertyList::parse(c.bytes).has_value(), c.readable) << c.name;
        const std::filesystem::path file = home / "Info.plist";
        // Opening with "wb" empties the file first, so nothing of a longer earlier case stays
        // behind. The same bytes are then read from disk, because the limits must hold for
        // readFile as well as for parse.
        FILE *out = std::fopen(file.c_str(), "wb");
        ASSERT_TRUE(out);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), out);
        std::fclose(out);
        EXPECT_EQ(PropertyList::readFile(file).has_value(), c.readable) << c.name;
    }
    // The shallow forms really are what they say.
    const auto xml = PropertyList::parse(nestedXml(3));
    ASSERT_TRUE(xml);
    // The top value is the outermost array, so the comment and the entity declaration before it
    // were not taken for content.
    EXPECT_EQ(xml->type(), PropertyList::Type::array);
}
