/*
 * Keeps one replaceable callback and calls it with the stored appearance.
 */
#include "app/AppearanceApply.h"

#include "core/model/Preferences.h"

namespace {
AppearanceApplier &applier()
{
    // Built on first use, so it exists however early it is set.
    static AppearanceApplier installed;
    return installed;
}
} // namespace

void setAppearanceApplier(AppearanceApplier apply)
{
    applier() = std::move(apply);
}

void applyAppearance()
{
    const auto chosen = appearanceFromRaw(Preferences::string(Preferences::Key::appearance).value_or(""));
    if (applier())
        applier()(chosen.value_or(Appearance::system));
}
