#pragma once

#include "core/model/Appearance.h"

#include <QString>
#include <array>
#include <optional>
#include <string>

// The General tab's appearance cards, in case order.
inline constexpr std::array<Appearance, 3> allAppearances{Appearance::system, Appearance::light, Appearance::dark};

// A card is selected exactly when the stored text equals its raw value; a stored text that
// names no look (a capitalised word, a number) selects none.
bool appearanceCardSelected(const std::optional<std::string> &stored, Appearance option);

// The raw value with its first letter capitalised: "System", "Light", "Dark".
QString appearanceCardLabel(Appearance option);
const char *appearanceCardSymbol(Appearance option);
