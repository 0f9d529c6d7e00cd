#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// `bytes` as valid UTF-8: every invalid sequence becomes U+FFFD (one per maximal invalid
// subpart, as decoders commonly do), valid text passes through unchanged.
std::string repaired(std::string_view bytes);

} // namespace Utf8
