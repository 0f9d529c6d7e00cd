#include "core/scan/FileDigest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int64_t chunkBytes = 4 * 1024 * 1024;

// Reading a file must not make it look recently used: the old-download rule reads the access
// date. O_NOATIME is refused (EPERM) for files the user does not own, so fall back to a plain open.
// The open does not block and only a regular file is read, so a pipe or device swapped in for
// the file after the walk saw it cannot stall the scan.
int openForReading(const std::filesystem::path &file)
{
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
    int fd = ::open(file.c_str(), flags | O_NOATIME);
    if (fd < 0 && errno == EPERM)
        fd = ::open(file.c_str(), flags);
    if (fd < 0)
        return fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

struct DigestFree {
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

// One buffer per worker thread, grown to the largest read it has served. Left uninitialised,
// so memory is only touched as far as reads actually fill it.
unsigned char *readBuffer(std::size_t bytes)
{
    thread_local std::unique_ptr<unsigned char[]> buffer;
    thread_local std::size_t capacity = 0;
    if (capacity < bytes) {
        buffer = std::make_unique_for_overwrite<unsigned char[]>(bytes);
        capacity = bytes;
    }
    return buffer.get();
}

std::string hex(const unsigned char *digest, unsigned int length)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        text[2 * i] = digits[digest[i] >> 4];
        text[2 * i + 1] = digits[digest[i] & 0x0f];
    }
    return text;
}

// Feeds `length` bytes read from `offset` into the digest; false when a read fails or the file
// ends early (it shrank while being read).
bool digestRange(int fd, EVP_MD_CTX *context, std::int64_t offset, std::int64_t length)
{
    unsigned char *buffer = readBuffer(static_cast<std::size_t>(std::clamp<std::int64_t>(length, 0, chunkBytes)));
    while (length > 0) {
        const auto want = static_cast<std::size_t>(std::min(length, chunkBytes));
        const ssize_t got = ::pread(fd, buffer, want, offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return false;
        if (EVP_DigestUpdate(context, buffer, static_cast<std::size_t>(got)) != 1)
            return false;
        offset += got;
        length -= got;
    }
    return true;
}

bool digestRecord(EVP_MD_CTX *context, char kind, std::int64_t offset, std::int64_t length)
{
    unsigned char record[17];
    record[0] = static_cast<unsigned char>(kind);
    for (int k = 0; k < 8; ++k) {
        record[1 + k] = static_cast<unsigned char>(static_cast<std::uint64_t>(offset) >> (56 - 8 * k));
        record[9 + k] = static_cast<unsigned char>(static_cast<std::uint64_t>(length) >> (56 - 8 * k));
    }
    return EVP_DigestUpdate(context, record, sizeof record) == 1;
}

// A file with holes costs what it stores: each data region goes in as a record of its offset
// and length followed by its bytes, each hole as a record of its offset and length alone.
// The records say where every byte belongs, so two files give one digest only when their
// data and their holes agree. A file without holes keeps the plain digest of its bytes.
bool digestRegions(int fd, EVP_MD_CTX *context, std::int64_t end)
{
    static constexpr char header[] = "sorvane-sparse-sha256";
    if (EVP_DigestUpdate(context, header, sizeof header) != 1)
        return false;
    std::int64_t at = 0;
    while (at < end) {
        off_t data = ::lseek(fd, at, SEEK_DATA);
        if (data < 0) {
            if (errno != ENXIO)
                return false;
            data = end; // only a hole is left
        }
        data = std::min<std::int64_t>(data, end);
        if (data > at && !digestRecord(context, 'H', at, data - at))
            return false;
        at = data;
        if (at >= end)
            break;
        off_t hole = ::lseek(fd, at, SEEK_HOLE);
        if (hole < 0)
            return false;
        hole = std::min<std::int64_t>(std::max<std::int64_t>(hole, at + 1), end);
        if (!digestRecord(context, 'D', at, hole - at) || !digestRange(fd, context, at, hole - at))
            return false;
        at = hole;
    }
    return true;
}

} // namespace

std::optional<std::string> Scanner::hash(const std::filesystem::path &file, std::optional<std::int64_t> limit)
{
    const int fd = openForReading(file);
    if (fd < 0)
        return std::nullopt;
    const FileCloser closer{fd};

    std::int64_t remaining = limit.value_or(std::numeric_limits<std::int64_t>::max());
    // Only long reads gain from a larger read-ahead; a 64 KiB prefix does not.
    if (remaining > chunkBytes)
        posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    const std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;

    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    const std::int64_t end = std::min<std::int64_t>(remaining, st.st_size);
    const off_t firstHole = end > 0 ? ::lseek(fd, 0, SEEK_HOLE) : -1;
    if (firstHole >= 0 && firstHole < end) {
        if (!digestRegions(fd, context.get(), end))
            return std::nullopt;
    } else {
        // Read to the end as it is now: a file that grew since the look at its size is read whole.
        unsigned char *buffer =
            readBuffer(static_cast<std::size_t>(std::clamp<std::int64_t>(remaining, 0, chunkBytes)));
        std::int64_t offset = 0;
        while (remaining > 0) {
            const auto want = static_cast<std::size_t>(std::min(remaining, chunkBytes));
            const ssize_t got = ::pread(fd, buffer, want, offset);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return std::nullopt;
            }
            if (got == 0)
                break;
            if (EVP_DigestUpdate(context.get(), buffer, static_cast<std::size_t>(got)) != 1)
                return std::nullopt;
            offset += got;
            remaining -= got;
        }
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return std::nullopt;
    return hex(digest, length);
}
