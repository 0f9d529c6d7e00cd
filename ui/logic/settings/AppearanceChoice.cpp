#include "ui/logic/settings/AppearanceChoice.h"

bool appearanceCardSelected(const std::optional<std::string> &stored, Appearance option)
{
    return stored && *stored == rawValue(option);
}

QString appearanceCardLabel(Appearance option)
{
    const std::string_view raw = rawValue(option);
    QString label = QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return label;
}

const char *appearanceCardSymbol(Appearance option)
{
    switch (option) {
    case Appearance::light:
        return "sun.max.fill";
    case Appearance::dark:
        return "moon.fill";
    case Appearance::system:
        break;
    }
    return "circle.lefthalf.filled";
}
