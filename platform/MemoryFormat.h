#pragma once

#include <cstdint>
#include <string>

// Byte counts of memory for people, in the memory style: like the file style of
// formatBytes, but in binary multiples (1 KB = 1,024 bytes), so that 16 GiB of installed
// memory reads "16 GB".
std::string formatMemoryBytes(std::int64_t bytes);
