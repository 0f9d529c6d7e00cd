#include "ui/logic/settings/ThresholdStepper.h"

#include "core/model/Preferences.h"

namespace {
QString days(std::int64_t value)
{
    return QStringLiteral("**%1 days**").arg(value);
}
} // namespace

QString staleProjectLabel(std::int64_t value)
{
    return QStringLiteral("Project is stale after %1 without changes").arg(days(value));
}

QString unusedAppLabel(std::int64_t value)
{
    return QStringLiteral("App is unused after %1").arg(days(value));
}

QString oldDownloadLabel(std::int64_t value)
{
    return QStringLiteral("Download is old after %1").arg(days(value));
}

const std::vector<ThresholdStepper> &thresholdSteppers()
{
    static const std::vector<ThresholdStepper> rows{
        {Preferences::Key::staleProjectDays, "settings.staleProjectDays", {7, 365, 7}, &staleProjectLabel},
        {Preferences::Key::unusedAppDays, "settings.unusedAppDays", {30, 720, 30}, &unusedAppLabel},
        {Preferences::Key::oldDownloadDays, "settings.oldDownloadDays", {30, 720, 30}, &oldDownloadLabel},
    };
    return rows;
}
