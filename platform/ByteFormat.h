#pragma once

#include <cstdint>
#include <string>

// Byte counts for people, in the file style: decimal units, "Zero KB" for nothing,
// "1 byte" and "N bytes" below 1,000, KB without decimals, MB with one, GB and above
// with two, trailing zeros dropped ("1.5 MB", "2 GB").
std::string formatBytes(std::int64_t bytes);

// The memory style: like the file style, but in binary multiples (1 KB = 1,024 bytes), so
// that 16 GiB of installed memory reads "16 GB".
std::string formatMemoryBytes(std::int64_t bytes);
