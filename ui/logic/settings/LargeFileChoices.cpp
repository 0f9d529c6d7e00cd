#include "ui/logic/settings/LargeFileChoices.h"

#include "platform/ByteFormat.h"

#include <array>

namespace {
constexpr std::array<std::int64_t, 5> megabyteChoices{100, 250, 500, 1000, 2000};
constexpr std::int64_t bytesPerMegabyte = 1'000'000;
} // namespace

std::vector<LargeFileChoice> largeFileChoices()
{
    std::vector<LargeFileChoice> choices;
    for (std::int64_t mb : megabyteChoices)
        choices.push_back({mb, QString::fromStdString(formatBytes(mb * bytesPerMegabyte))});
    return choices;
}

std::optional<std::size_t> largeFileChoiceIndex(std::int64_t storedMegabytes)
{
    for (std::size_t i = 0; i < megabyteChoices.size(); ++i) {
        if (megabyteChoices[i] == storedMegabytes)
            return i;
    }
    return std::nullopt;
}
