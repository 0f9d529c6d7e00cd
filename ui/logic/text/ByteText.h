#pragma once

#include "platform/ByteFormat.h"

#include <QString>
#include <cstdint>

// A byte count as the window writes it ("1.2 GB").
inline QString byteText(std::int64_t count)
{
    return QString::fromStdString(formatBytes(count));
}
