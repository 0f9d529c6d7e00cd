#pragma once

#include <cstdint>
#include <string>

// Byte counts for people, in the file style: decimal units, "Zero KB" for nothing,
// "1 byte" and "N bytes" below 1,000, KB without decimals, MB with one, GB and above
// with two, trailing zeros dropped ("1.5 MB", "2 GB").
std::string formatBytes(std::int64_t bytes);
