#include "core/scan/ParseSize.h"

#include <clocale>
#include <gtest/gtest.h>

TEST(ParseSize, Table)
{
    const std::pair<const char *, std::optional<std::int64_t>> cases[] = {
        {"1.2GB", 1'200'000'000},
        {" 3.5 mb ", 3'500'000},
        {"512B", 512},
        {"2G", 2},
        {"2", 2},
        {"1.5TB", 1'500'000'000'000},
        {"10KB", 10'000},
        {"\t\n 7 KB\t", 7'000},
        {"0.29MB", 290'000}, // exact decimal: no 289,999 from binary rounding
        {"1e3KB", 1'000'000},
        {"2.9999B", 2},
        {"-1.5KB", -1'500},
        {"+4MB", 4'000'000},
        {".5KB", 500},
        {"3.5 MB\n", 3}, // a line end is not trimmed, so the unit is not seen
        {"GB 3", std::nullopt},
        {"about 3GB", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"99999999999TB", std::nullopt}, // does not fit 64 bits
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(Scanner::parseSize(text), expected) << '"' << text << '"';
}

TEST(ParseSize, IgnoresTheLocale)
{
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // A comma-decimal locale when one is installed; the figure must read the same either way.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(Scanner::parseSize("1.2GB"), 1'200'000'000);
    std::setlocale(LC_NUMERIC, saved.c_str());
}
