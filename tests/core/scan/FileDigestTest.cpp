#include "core/scan/FileDigest.h"
#include "core/scan/FileDates.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
std::string sha256Hex(const std::string &data)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(data.data()), data.size(), digest);
    char text[2 * SHA256_DIGEST_LENGTH + 1];
    for (int i = 0; i < SHA256_DIGEST_LENGTH; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", digest[i]);
    return text;
}
} // namespace

TEST(FileDigest, WholeFileAndPrefixes)
{
    FixtureHome home;
    const auto file = home.writeText("abc.txt", "abc");
    EXPECT_EQ(Scanner::hash(file), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Scanner::hash(file, 2), sha256Hex("ab"));
    EXPECT_EQ(Scanner::hash(file, 100), sha256Hex("abc"));
    // A limit of 0 or less reads nothing: the digest of no bytes.
    EXPECT_EQ(Scanner::hash(file, 0), sha256Hex(""));
    EXPECT_EQ(Scanner::hash(file, -5), sha256Hex(""));
}

TEST(FileDigest, ReadsLargeFilesInChunks)
{
    FixtureHome home;
    // Longer than two 4 MiB reads, with a varying pattern so a dropped or repeated chunk shows.
    std::string data(9 * 1024 * 1024 + 123, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 2654435761u) >> 13);
    const auto file = home.writeText("big.bin", data);
    EXPECT_EQ(Scanner::hash(file), sha256Hex(data));
    EXPECT_EQ(Scanner::hash(file, 65'536), sha256Hex(data.substr(0, 65'536)));
    EXPECT_EQ(Scanner::hash(file, 5 * 1024 * 1024), sha256Hex(data.substr(0, 5 * 1024 * 1024)));
}

TEST(FileDigest, UnreadableGivesNothing)
{
    FixtureHome home;
    EXPECT_EQ(Scanner::hash(home / "missing"), std::nullopt);
    EXPECT_EQ(Scanner::hash(home.mkdir("folder")), std::nullopt);
    // A pipe put where a file was must neither block the scan nor be read.
    const auto pipe = home / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Scanner::hash(pipe), std::nullopt);
}

TEST(FileDigest, ReadingLeavesTheAccessDateAlone)
{
    FixtureHome home;
    const auto file = home.writeFile("Downloads/old.bin", 2'000'000);
    ageBy(file, 200);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ASSERT_TRUE(Scanner::hash(file));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec);
}

TEST(FileDates, CreationDateFromBirthTime)
{
    FixtureHome home;
    const auto first = home.writeFile("first", 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto second = home.writeFile("second", 10);
    const auto a = Scanner::created(first);
    const auto b = Scanner::created(second);
    if (!a || !b)
        GTEST_SKIP() << "this file system records no creation dates";
    EXPECT_LT(*a, *b);
    // Changing the content or the times does not move the creation date.
    ageBy(second, 400);
    EXPECT_EQ(Scanner::created(second), b);
    EXPECT_EQ(Scanner::created(home / "missing"), std::nullopt);
}

namespace {
// A file of `logical` bytes that stores only the given pieces; the rest are holes.
bool writeSparse(const std::filesystem::path &file, std::int64_t logical,
                 const std::vector<std::pair<std::int64_t, std::string>> &pieces)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::ftruncate(fd, logical) == 0;
    for (const auto &[offset, bytes] : pieces)
        ok = ok && ::pwrite(fd, bytes.data(), bytes.size(), offset) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return ok;
}
} // namespace

TEST(FileDigest, SparseFilesCostWhatTheyStore)
{
    FixtureHome home;
    constexpr std::int64_t terabyte = std::int64_t{1} << 40;
    const std::string block(8192, 'x');
    const auto a = home / "a.img";
    const auto b = home / "b.img";
    const auto moved = home / "moved.img";
    const auto other = home / "other.img";
    if (!writeSparse(a, terabyte, {{0, "head"}, {terabyte / 2, block}}))
        GTEST_SKIP() << "this file system takes no 1 TB sparse file";
    ASSERT_TRUE(writeSparse(b, terabyte, {{0, "head"}, {terabyte / 2, block}}));
    ASSERT_TRUE(writeSparse(moved, terabyte, {{0, "head"}, {terabyte / 2 + 65'536, block}}));
    ASSERT_TRUE(writeSparse(other, terabyte, {{0, "head"}, {terabyte / 2, std::string(8192, 'y')}}));

    // Reading a terabyte of holes as zeros would take many minutes; this returns at once.
    const auto digestA = Scanner::hash(a);
    ASSERT_TRUE(digestA);
    EXPECT_EQ(Scanner::hash(b), digestA);
    EXPECT_NE(Scanner::hash(moved), digestA);
    EXPECT_NE(Scanner::hash(other), digestA);
    // Prefixes agree for equal files and see where the data starts.
    EXPECT_EQ(Scanner::hash(a, 65'536), Scanner::hash(b, 65'536));
    EXPECT_TRUE(Scanner::hash(moved, 65'536));
    // A prefix that reaches no hole is the plain digest of its bytes.
    EXPECT_EQ(Scanner::hash(a, 4), sha256Hex("head"));
}
