#pragma once

#include "core/model/Safety.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// The texts of a safety group's header.
namespace SafetyHeaderText {

// The level's label in capitals: "SAFE", "CAUTION", "REVIEW".
QString title(Safety safety);
// The group's count and size: "3 · 1.2 GB".
QString figures(std::size_t count, std::int64_t bytes);
// "Select all Safe" while not every item of the group is selected, else "Deselect Safe".
QString button(Safety safety, bool allSelected);

} // namespace SafetyHeaderText
