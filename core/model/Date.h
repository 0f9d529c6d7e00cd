#pragma once

#include <chrono>

// A point in time, as the file system and the settings give it.
using Date = std::chrono::system_clock::time_point;
