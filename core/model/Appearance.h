#pragma once

#include <optional>
#include <string_view>

// The window appearance the user chose; stored under "appearance" as the raw value.
enum class Appearance {
    system,
    light,
    dark,
};

inline std::string_view rawValue(Appearance appearance)
{
    switch (appearance) {
    case Appearance::light:
        return "light";
    case Appearance::dark:
        return "dark";
    case Appearance::system:
        break;
    }
    return "system";
}

// Exactly "system", "light" and "dark" (case-sensitive) give an appearance.
inline std::optional<Appearance> appearanceFromRaw(std::string_view raw)
{
    for (Appearance a : {Appearance::system, Appearance::light, Appearance::dark}) {
        if (rawValue(a) == raw)
            return a;
    }
    return std::nullopt;
}
