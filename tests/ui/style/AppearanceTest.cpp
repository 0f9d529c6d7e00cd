#include "app/AppearanceApply.h"
#include "core/model/Preferences.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/style/SystemColorScheme.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

bool appIsDark()
{
    return Palette::isDark(QGuiApplication::palette());
}

class AppearanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        SystemColorScheme::setPrefersDarkForTesting(false);
        Style::install({.followDesktopScheme = false});
    }
    void TearDown() override
    {
        SystemColorScheme::setPrefersDarkForTesting(false);
        Preferences::set(Preferences::Key::appearance, std::string("system"));
    }
};

} // namespace

TEST_F(AppearanceTest, OnlyExactLightAndDarkOverrideTheDesktopScheme)
{
    Preferences::set(Preferences::Key::appearance, std::string("dark"));
    EXPECT_TRUE(appIsDark());
    EXPECT_LT(QGuiApplication::palette().color(QPalette::Window).lightness(), 100);

    // Anything but the exact raw values follows the desktop, which says light here.
    for (SettingValue other :
         {SettingValue(std::string("Dark")), SettingValue(std::int64_t{2}), SettingValue(std::string("system"))}) {
        Preferences::set(Preferences::Key::appearance, std::string("dark"));
        Preferences::set(Preferences::Key::appearance, other);
        EXPECT_FALSE(appIsDark());
    }
    Preferences::set(Preferences::Key::appearance, std::string("light"));
    EXPECT_GT(QGuiApplication::palette().color(QPalette::Window).lightness(), 200);
}

TEST_F(AppearanceTest, SystemFollowsTheDesktopSchemeAsItChanges)
{
    Preferences::set(Preferences::Key::appearance, std::string("system"));
    EXPECT_FALSE(appIsDark());
    SystemColorScheme::setPrefersDarkForTesting(true);
    EXPECT_TRUE(appIsDark());
    // A fixed choice wins over the desktop.
    Preferences::set(Preferences::Key::appearance, std::string("light"));
    EXPECT_FALSE(appIsDark());
    SystemColorScheme::setPrefersDarkForTesting(false);
    SystemColorScheme::setPrefersDarkForTesting(true);
    EXPECT_FALSE(appIsDark());
}

TEST(PaletteColors, CardsStandApartFromTheWindowAndTextLevelsFade)
{
    for (const QPalette &p : {Palette::light(), Palette::dark()}) {
        EXPECT_NE(Palette::controlBackground(p), Palette::windowBackground(p));
        EXPECT_EQ(Palette::secondary(p).rgb(), Palette::primary(p).rgb());
        EXPECT_LT(Palette::tertiary(p).alphaF(), Palette::secondary(p).alphaF());
        EXPECT_LT(Palette::secondary(p).alphaF(), Palette::primary(p).alphaF());
    }
    EXPECT_TRUE(Palette::isDark(Palette::dark()));
    EXPECT_FALSE(Palette::isDark(Palette::light()));
    // Dark text on light, light text on dark.
    EXPECT_LT(Palette::primary(Palette::light()).lightness(), 60);
    EXPECT_GT(Palette::primary(Palette::dark()).lightness(), 200);
}
